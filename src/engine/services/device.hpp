#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android, iOS };

/// The machine the game runs on. This base is the same everywhere and only records what it is asked to do,
/// which suits tests and the driver.
class Device {
public:
    virtual ~Device() = default;

    /// Hands a web or "mailto:" address to the program that the user has for it.
    virtual void OpenAddress(const std::string& address) { openedAddresses.push_back(address); }
    /// A desktop has nothing to shake.
    virtual void Vibrate() {}

    /// What the game is told that it runs on; a setting.
    Platform platform = Platform::Desktop;
    std::string name = "Test device";
    std::string operatingSystem = "Test system";
    /// The two-letter ISO 639 code of the user's language.
    std::string language = "en";
    /// Whether the web view can reach its pages. They are bundled, so it can.
    bool networkReachable = true;
    std::vector<std::string> openedAddresses;
};

/// The real desktop: its names, its locale and its address opener.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    void OpenAddress(const std::string& address) override;

private:
    std::vector<int> openers;  // Process ids, until they have been waited for.
};

/// Percent-encodes UTF-8 text for use inside an address, keeping only the unreserved characters of RFC 3986.
std::string EscapeAddressData(std::string_view text);

}  // namespace engine
