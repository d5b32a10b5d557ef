/*
 * Loads the build's settings asset on the first `Get` and keeps it for later calls, while
 * `OnLoaded` rejects an asset whose cipher texts are malformed.
 */
#include "core/settings/build_settings.hpp"

#include <cctype>

namespace kelbot {
namespace {

bool IsCipherText(const std::string& text) {
    // The size is counted in bytes. `isalnum` is undefined for negative values, hence `unsigned
    // char`, and the limit of 128 keeps out letters that a locale might add.
    return text.size() == 16 && std::ranges::all_of(text, [](unsigned char c) { return c < 128 && std::isalnum(c); });
}

}  // namespace

ENGINE_TYPE(BuildSettings::PageAddresses) { type.FIELD(japanese).FIELD(english); }

ENGINE_TYPE(BuildSettings, DataAsset) {
    type.FIELD(AES_KEY).FIELD(AES_IV);
    type.FIELD(rewardedAdUnitId).FIELD(interstitialAdUnitId).FIELD(achievementIds);
    type.FIELD(termsPage).FIELD(privacyPage).FIELD(storePage).FIELD(supportAddress);
}

const BuildSettings& BuildSettings::Get() {
    Asset<BuildSettings>& settings = RunState<Asset<BuildSettings>>::Get();
    if (!settings) settings = Resources::Require<BuildSettings>("Settings/Build");
    return *settings;
}

void BuildSettings::OnLoaded() {
    if (!IsCipherText(AES_KEY) || !IsCipherText(AES_IV)) {
        throw ContentError(AssetName() + ": AES_KEY and AES_IV must be 16 ASCII letters and digits each");
    }
}

}  // namespace kelbot
