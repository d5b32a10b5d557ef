#include "engine/services/preference_store.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/data_limits.hpp"
#include "engine/base/log.hpp"
#include "engine/services/json.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

/// An open file or folder, for the one thing streams cannot do: wait until the disk has the data.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : handle(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (handle < 0) ThrowLastError();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(handle); }

    void Write(std::string_view data) const {
        while (!data.empty()) {
            const ssize_t written = ::write(handle, data.data(), data.size());
            if (written < 0 && errno != EINTR) ThrowLastError();
            if (written > 0) data.remove_prefix(written);
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fsync(handle) != 0 && errno != EINVAL) ThrowLastError();
    }

private:
    int handle;
};

/// Writes `text` to a new file beside `file` and puts it in its place. Gives what went wrong, if anything. Unless
/// `durable`, it does not wait for the disk, so that a power cut may leave the old file or a broken one.
std::optional<std::string> TryReplaceFile(const fs::path& file, std::string_view text, bool durable) {
    const fs::path temporary = file.string() + ".new";
    try {
        fs::create_directories(file.parent_path());
        {
            const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
            output.Write(text);
            if (durable) output.Sync();
        }
        fs::rename(temporary, file);
        if (durable) Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        return std::nullopt;
    } catch (const std::exception& failure) {
        ::unlink(temporary.c_str());
        return failure.what();
    }
}

/// Nothing for a file that is missing, or far larger than any the store writes: such a file is not even read.
std::optional<std::string> ReadText(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > DataLimits::kPreferenceFile) return std::nullopt;
    std::ifstream input(path, std::ios::binary);
    if (!input) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(input), {});
}

using Values = std::map<std::string, std::string, std::less<>>;

/// Nothing unless the text is an object of strings, none of them far larger than any the store is given.
std::optional<Values> Parse(const std::string& text) {
    if (JsonNesting(text) > 1) return std::nullopt;
    try {
        Values values = nlohmann::json::parse(text).get<Values>();
        const auto tooLarge = [](const auto& entry) { return entry.second.size() > DataLimits::kPreferenceValue; };
        if (std::ranges::any_of(values, tooLarge)) return std::nullopt;
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Adds the entry of one line of a file, if it still reads as one, unless `found` has its key already.
void TakeEntry(std::string_view line, Values& found) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && (blank(line.back()) || line.back() == ',')) line.remove_suffix(1);
    if (line.starts_with('{')) line.remove_prefix(1);
    if (line.ends_with('}')) line.remove_suffix(1);
    if (!line.starts_with('"')) return;
    if (const auto entries = Parse("{" + std::string(line) + "}")) found.insert(entries->begin(), entries->end());
}

/// The values of a damaged file whose lines still read as whole entries. A file is written one value a line, so a
/// cut, a stray byte or a lost quote costs the entries on the lines it touches and no more. The first of two lines
/// with the same key is taken. A line far longer than any entry the store writes is passed over unread, so a file of
/// any size is read in little memory.
Values Salvage(const fs::path& path) {
    constexpr std::size_t longest = DataLimits::kPreferenceValue + 1024;
    Values found;
    std::ifstream input(path, std::ios::binary);
    std::string line;
    for (std::istreambuf_iterator<char> at(input), end; at != end;) {
        line.clear();
        bool tooLong = false;
        for (; at != end && *at != '\n'; ++at) {
            if (line.size() < longest) {
                line += *at;
            } else {
                tooLong = true;
            }
        }
        if (at != end) ++at;
        if (!tooLong) TakeEntry(line, found);
    }
    return found;
}

}  // namespace

bool PreferenceStore::Has(std::string_view key) const { return values.contains(key); }

std::string PreferenceStore::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void PreferenceStore::Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

FilePreferenceStore::FilePreferenceStore(const fs::path& folder)
    : file(fs::absolute(folder / "prefs.json")), copy(file.string() + ".bak") {
    // A missing file is a new player, or one who chose to start again: the copy is not asked then.
    std::error_code error;
    if (!fs::exists(file, error)) return;
    const std::optional<std::string> text = ReadText(file);
    if (auto stored = text ? Parse(*text) : std::nullopt) {
        values = std::move(*stored);
        return;
    }
    const fs::path aside = SetAside();
    const std::optional<std::string> copyText = ReadText(copy);
    if (auto stored = copyText ? Parse(*copyText) : std::nullopt) {
        values = std::move(*stored);
        Log::Warning(fmt::format("The save's copy {} is read in its place", copy.filename().string()));
        return;
    }
    values = Salvage(aside);
    const std::size_t fromFile = values.size();
    const bool hasCopy = fs::exists(copy, error);
    if (hasCopy) values.merge(Salvage(copy));
    std::string from = fmt::format("{} value(s) could still be read from {}", fromFile, file.filename().string());
    if (hasCopy) from += fmt::format(", and {} more from its copy", values.size() - fromFile);
    Log::Warning(from);
}

fs::path FilePreferenceStore::SetAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = file.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(file, aside, error);
    unreadableFileInPlace = static_cast<bool>(error);
    if (error) {
        Log::Error(fmt::format("Cannot read {} or move it aside: {}", file.string(), error.message()));
        return file;
    }
    Log::Warning(fmt::format("Cannot read {}; it is kept as {}", file.string(), aside.filename().string()));
    return aside;
}

bool FilePreferenceStore::Flush() {
    if (unreadableFileInPlace) SetAside();
    if (unreadableFileInPlace) return false;

    const std::string text = nlohmann::json(values).dump(2) + "\n";
    if (const auto failure = TryReplaceFile(file, text, true)) {
        Log::Error(fmt::format("Cannot write {}: {}", file.string(), *failure));
        return false;
    }
    // The values are stored by now. The copy only guards them against later damage to the file, so it need not cost
    // a second wait for the disk.
    if (const auto failure = TryReplaceFile(copy, text, false)) {
        Log::Warning(fmt::format("Cannot write the copy {}: {}", copy.string(), *failure));
    }
    return true;
}

fs::path UserDataFolder(std::string_view applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / applicationName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / applicationName;
}

}  // namespace engine
