#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/services/device.hpp"

namespace engine {

/// "Settings/Services": what the platform's stand-ins need to know of the game.
class ServiceSettings : public DataAsset {
public:
    static void Describe(Type<ServiceSettings>& type);
    static const ServiceSettings& Get();

    /// One text by language code.
    using Translations = std::map<std::string, std::string>;

    struct Achievement {
        static void Describe(Type<Achievement>& type);

        std::string id;
        Translations title;
        Translations description;
    };

    /// The text in the device's language, else in English, else "".
    static std::string Translate(const Translations& text);

    /// The game's folder in the user's data folder.
    std::string dataFolder;
    Platform platform = Platform::Desktop;
    /// How long the advert card counts down.
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;
    Translations achievementsTitle;
    std::vector<Achievement> achievements;
};

}  // namespace engine
