#include "engine/services/preference_store.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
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

void ReplaceFile(const fs::path& file, const fs::path& temporary, std::string_view text) {
    fs::create_directories(file.parent_path());
    {
        const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(text);
        output.Sync();
    }
    fs::rename(temporary, file);
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

bool PreferenceStore::Has(std::string_view key) const { return values.contains(key); }

std::string PreferenceStore::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void PreferenceStore::Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

FilePreferenceStore::FilePreferenceStore(const fs::path& folder) : file(fs::absolute(folder / "prefs.json")) {
    std::error_code error;
    if (fs::exists(file, error) && !Read()) SetAside();
}

bool FilePreferenceStore::Read() {
    try {
        std::ifstream input(file, std::ios::binary);
        const auto stored = nlohmann::json::parse(input).get<std::map<std::string, std::string>>();
        values.insert(stored.begin(), stored.end());
        return true;
    } catch (const std::exception&) {
        return false;
    }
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

    const fs::path temporary = file.string() + ".new";
    try {
        ReplaceFile(file, temporary, nlohmann::json(values).dump(2) + "\n");
        return true;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Cannot write {}: {}", file.string(), failure.what()));
        ::unlink(temporary.c_str());
        return false;
    }
}

fs::path UserDataFolder(std::string_view applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / applicationName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / applicationName;
}

}  // namespace engine
