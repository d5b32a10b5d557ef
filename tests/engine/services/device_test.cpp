/*
 * Checks how the desktop reads its surroundings: the opener found through PATH, the language from
 * the locale and the data folder from the XDG variables. Each test changes the environment of the
 * whole process through a scoped object that puts it back, and calls the code under test while
 * that object lives.
 */
#include "engine/services/device.hpp"
#include "engine/services/preference_store.hpp"

#include <sys/wait.h>

#include <fstream>

#include "support/game_test.hpp"

namespace engine {
namespace {

using Desktop = GameTest;

/// Sets a variable of the environment until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // Copied into a string, since the pointer from getenv may no longer hold after setenv.
        if (const char* current = std::getenv(name)) before = current;
        setenv(name, value.c_str(), 1);
    }
    // An empty optional means the variable was not set at all, which differs from being set to an
    // empty text.
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* name;
    std::optional<std::string> before;
};

TEST_F(Desktop, AnAddressReachesTheOpenerAsOneUntouchedArgument) {
    const std::filesystem::path opener = saveFolder.Path() + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" > \"$0.heard\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", saveFolder.Path());

    DesktopDevice device;
    ExpectError("Not an address");
    // Without a scheme this text would reach the opener as an option.
    device.OpenAddress("--help");
    const std::string address = "mailto:a@example.com?subject=$(id); echo 'x'&body=*";
    device.OpenAddress(address);
    // Waits for the opener to end, so that its file is complete when read.
    wait(nullptr);

    std::string heard;
    std::getline(std::ifstream(opener.string() + ".heard"), heard);
    // The leading 1 shows that the spaces and shell signs did not split the address.
    EXPECT_EQ(heard, "1 " + address);
}

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {{"ja_JP.UTF-8", "ja"}, {"de", "de"}, {"C.UTF-8", "en"}};
    for (const auto& [locale, language] : cases) {
        // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
        const ScopedVariable all("LC_ALL", locale);
        EXPECT_EQ(DesktopDevice().language, language);
    }
}

TEST_F(Desktop, TheDataFolderFollowsTheXdgRules) {
    const ScopedVariable home("HOME", "/home/player");
    // A relative or empty data home is to be ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/pebblix"}, {"data", "/home/player/.local/share/pebblix"}, {"", "/home/player/.local/share/pebblix"}};
    for (const auto& [dataHome, folder] : cases) {
        const ScopedVariable data("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(UserDataFolder("pebblix"), folder) << dataHome;
    }
}

TEST_F(Desktop, EscapingKeepsOnlyUnreservedCharacters) {
    // Escaping works on UTF-8 bytes, so the one Japanese letter becomes three escapes.
    EXPECT_EQ(EscapeAddressData("aZ9-._~ !&\nお"), "aZ9-._~%20%21%26%0A%E3%81%8A");
}

}  // namespace
}  // namespace engine
