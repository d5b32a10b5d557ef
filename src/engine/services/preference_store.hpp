#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Strings by key. This base keeps them in memory only, which is what most tests want.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    bool Has(std::string_view key) const;
    /// The stored string, or "" when there is none.
    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    /// Puts every value in lasting storage before it returns. False, with an error logged, when it could not.
    virtual bool Flush() { return true; }

protected:
    std::map<std::string, std::string, std::less<>> values;
};

/// Preferences in "prefs.json" of a folder: one JSON object of strings, one value a line. Each flush also writes
/// "prefs.json.bak", the same text, after it. However the process ends, each file holds the whole of one flush.
class FilePreferenceStore : public PreferenceStore {
public:
    /// Reads the file if there is one. One that cannot be read is renamed, so that no flush overwrites it, and the
    /// copy is read in its place. When the copy cannot be read either, the values still whole on their lines are
    /// taken from the file, and those it lacks from the copy. A file or a value far larger than the store ever
    /// writes (`DataLimits`) cannot be read, and a file that large is not read at all.
    explicit FilePreferenceStore(const std::filesystem::path& folder);

    bool Flush() override;

private:
    /// Gives where the file is now.
    std::filesystem::path SetAside();

    std::filesystem::path file;
    std::filesystem::path copy;
    bool unreadableFileInPlace = false;
};

/// The folder for an application's data under the XDG rules: "$XDG_DATA_HOME/name" or "~/.local/share/name".
std::filesystem::path UserDataFolder(std::string_view applicationName);

}  // namespace engine
