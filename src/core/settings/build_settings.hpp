#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// "Settings/Build": the keys, identifiers and addresses that belong to one build of the game, not to its code.
class BuildSettings : public DataAsset {
public:
    static void Describe(Type<BuildSettings>& type);
    static const BuildSettings& Get();

    /// One page of the web view, in both languages.
    struct PageAddresses {
        static void Describe(Type<PageAddresses>& type);

        std::string japanese;
        std::string english;
    };

    void OnLoaded() override;

    /// The save cipher's key and vector: 16 ASCII letters and digits each. Changing either orphans every save.
    std::string AES_KEY;
    std::string AES_IV;

    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    /// The games service's identifier of each achievement, on Android and on iOS.
    std::vector<std::array<std::string, 2>> achievementIds;

    PageAddresses termsPage;
    PageAddresses privacyPage;
    std::string storePage;
    std::string supportAddress;
};

}  // namespace kelbot
