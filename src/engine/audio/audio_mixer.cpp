/*
 * Looks up volume groups by name or exposed parameter and turns their decibels into gains. Loading
 * copies the authored groups into shared assets, and lookups and changes work on those copies, so
 * a source that holds a group hears its new volume.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/base/math.hpp"

namespace engine {

ENGINE_TYPE(AudioMixerGroup) { type.FIELD(name).FIELD(exposed).FIELD(volume); }

// 0 dB gives 1, 20 gives 10 and -20 gives 0.1; -80 would give 0.0001, so silence is a case of its
// own.
float AudioMixerGroup::Gain() const { return volume <= MinVolume ? 0 : std::pow(10.f, volume / 20); }

ENGINE_TYPE(AudioMixer, DataAsset) { type.FIELD(groups); }

void AudioMixer::OnLoaded() {
    liveGroups.clear();
    for (const AudioMixerGroup& group : groups) liveGroups.push_back(MakeAsset<AudioMixerGroup>(group));
}

Asset<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const { return Find(&AudioMixerGroup::name, name); }

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Asset<AudioMixerGroup> group = Find(&AudioMixerGroup::exposed, parameter);
    if (!group) return false;
    group->volume = Math::Clamp(decibels, AudioMixerGroup::MinVolume, AudioMixerGroup::MaxVolume);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Asset<AudioMixerGroup> group = Find(&AudioMixerGroup::exposed, parameter);
    if (!group) return std::nullopt;
    return group->volume;
}

// Where several groups share a value, the first as authored wins.
Asset<AudioMixerGroup> AudioMixer::Find(std::string AudioMixerGroup::*key, std::string_view value) const {
    for (const Asset<AudioMixerGroup>& group : liveGroups) {
        if ((*group).*key == value) return group;
    }
    return nullptr;
}

}  // namespace engine
