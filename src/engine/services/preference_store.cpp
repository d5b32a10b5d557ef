#include "engine/services/preference_store.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/log.hpp"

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

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(input), {});
}

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<Values> Parse(const std::string& text) {
    try {
        return nlohmann::json::parse(text).get<Values>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The values of a damaged file whose lines still read as whole entries. A file is written one value a line, so a
/// cut, a stray byte or a lost quote costs the entries on the lines it touches and no more. The first of two lines
/// with the same key is taken.
Values Salvage(const std::string& text) {
    Values found;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!line.empty() && blank(line.front())) line.remove_prefix(1);
        while (!line.empty() && (blank(line.back()) || line.back() == ',')) line.remove_suffix(1);
        if (line.starts_with('{')) line.remove_prefix(1);
        if (line.ends_with('}')) line.remove_suffix(1);
        if (!line.starts_with('"')) continue;
        if (const auto entries = Parse("{" + std::string(line) + "}")) found.insert(entries->begin(), entries->end());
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
    SetAside();
    const std::optional<std::string> copyText = ReadText(copy);
    if (auto stored = copyText ? Parse(*copyText) : std::nullopt) {
        values = std::move(*stored);
        Log::Warning(fmt::format("The save's copy {} is read in its place", copy.filename().string()));
        return;
    }
    values = Salvage(text.value_or(""));
    const std::size_t fromFile = values.size();
    if (copyText) values.merge(Salvage(*copyText));
    std::string from = fmt::format("{} value(s) could still be read from {}", fromFile, file.filename().string());
    if (copyText) from += fmt::format(", and {} more from its copy", values.size() - fromFile);
    Log::Warning(from);
}

void FilePreferenceStore::SetAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = file.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(file, aside, error);
    unreadableFileInPlace = static_cast<bool>(error);
    if (error) {
        Log::Error(fmt::format("Cannot read {} or move it aside: {}", file.string(), error.message()));
    } else {
        Log::Warning(fmt::format("Cannot read {}; it is kept as {}", file.string(), aside.filename().string()));
    }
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
