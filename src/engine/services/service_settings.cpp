/*
 * Describes the settings' fields to the engine's type system, loads the asset on first use and
 * picks texts by the device's language.
 */
#include "engine/services/service_settings.hpp"

#include "engine/engine.hpp"
#include "engine/services/services.hpp"

namespace engine {

ENGINE_ENUM(Platform, Desktop, Android, iOS);

ENGINE_TYPE(ServiceSettings::Achievement) { type.FIELD(id).FIELD(title).FIELD(description); }

ENGINE_TYPE(ServiceSettings, DataAsset) {
    type.FIELD(dataFolder).FIELD(platform).FIELD(rewardedSeconds).FIELD(interstitialSeconds);
    type.FIELD(achievementsTitle).FIELD(achievements);
}

const ServiceSettings& ServiceSettings::Get() {
    // This must not reach for `Services`, whose constructor reads these settings.
    Asset<ServiceSettings>& settings = RunState<Asset<ServiceSettings>>::Get();
    if (!settings) settings = Resources::Require<ServiceSettings>("Settings/Services");
    return *settings;
}

std::string ServiceSettings::Translate(const Translations& text) {
    // Codes must match exactly: with "en" and "de" present, "fr" gets the English text.
    auto found = text.find(Services::Get().device->language);
    if (found == text.end()) found = text.find("en");
    return found == text.end() ? "" : found->second;
}

}  // namespace engine
