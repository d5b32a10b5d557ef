#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

/// One volume for all the sources that are routed to it.
struct AudioMixerGroup {
    static void Describe(Type<AudioMixerGroup>& type);

    static constexpr float MinVolume = -80;
    static constexpr float MaxVolume = 20;

    /// The volume as a factor; exactly 0 at `MinVolume`.
    float Gain() const;

    std::string name;
    /// The name of the mixer parameter that sets `volume`, if any.
    std::string exposed;
    /// In decibels.
    float volume = 0;
};

class AudioMixer : public DataAsset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// The first group of that name, or none.
    Asset<AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Sets an exposed parameter, clamped to the range of a volume. False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    void OnLoaded() override;

private:
    Asset<AudioMixerGroup> Find(std::string AudioMixerGroup::*key, std::string_view value) const;

    /// As authored. Sources share the copies in `liveGroups`.
    std::vector<AudioMixerGroup> groups;
    std::vector<Asset<AudioMixerGroup>> liveGroups;
};

}  // namespace engine
