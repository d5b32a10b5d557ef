/*
 * Turns a component's calls into voices of the shared audio system. It holds no playback state
 * itself: whether and where it plays is looked up among the voices that name it as their source.
 * On creation and validation, the authored mixer and group name are resolved to the group that
 * scales its gain.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/base/math.hpp"

namespace engine {

using Voice = AudioSystem::Voice;

ENGINE_ENUM(AudioRolloffMode, Logarithmic, Linear);

ENGINE_TYPE(AudioSource, Component) {
    type.FIELD(clip).FIELD(volume).FIELD(loop).FIELD(mute).FIELD(playOnAwake).FIELD(mixer).FIELD(group);
    type.FIELD(priority).FIELD(spatialBlend).FIELD(rolloffMode);
    type.READABLE(IsPlaying).OPERATION(Play).OPERATION(Stop).OPERATION(Pause).OPERATION(Resume);
}

// The old voice stops first, so with no clip, or while disabled, the call leaves only one-shots
// sounding.
void AudioSource::Play() {
    AudioSystem& system = AudioSystem::Get();
    system.StopIf([this](const Voice& voice) { return voice.source == this && !voice.oneShot; });
    if (clip && IsActiveAndEnabled()) system.Start({.source = this, .clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    if (oneShot && IsActiveAndEnabled()) AudioSystem::Get().Start({.source = this, .clip = oneShot, .oneShot = true});
}

void AudioSource::Stop() {
    AudioSystem::Get().StopIf([this](const Voice& voice) { return voice.source == this; });
}

// Marks only the voices there now; one started later is not paused.
void AudioSource::Pause() { AudioSystem::Get().SetPaused(*this, true); }

void AudioSource::Resume() { AudioSystem::Get().SetPaused(*this, false); }

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(AudioSystem::Get().Voices(),
                               [this](const Voice& voice) { return voice.source == this && !voice.paused; });
}

// Play keeps at most one voice that is no one-shot, so the first match is the only one.
float AudioSource::PlaybackTime() const {
    for (const Voice& voice : AudioSystem::Get().Voices()) {
        if (voice.source == this && !voice.oneShot) return static_cast<float>(voice.position);
    }
    return 0;
}

// A volume of 0.5 through a group at -20 dB gives 0.05.
float AudioSource::Gain() const { return mute ? 0 : Math::Clamp01(volume) * (outputGroup ? outputGroup->Gain() : 1); }

void AudioSource::FindOutputGroup() {
    if (!mixer) return;
    outputGroup = mixer->FindGroup(group);
    if (!outputGroup) throw KeyNotFoundError("The mixer has no group '" + group + "'");
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// The system asks for the gain through each voice's source, so no voice may outlast it.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
