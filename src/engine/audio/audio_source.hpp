#pragma once

#include "engine/assets/asset.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioMixer;
struct AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays its clip, and any number of one-shots beside it. Playback follows the unscaled clock, so it goes on at time
/// scale 0 and is the same with no sound device. A source that is disabled or destroyed falls silent.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays `clip` from its start, in place of what the last call played. `clip` and `loop` are read now.
    void Play();
    /// Mixes with whatever is playing, and leaves `clip` alone.
    void PlayOneShot(const Asset<AudioClip>& oneShot);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// True while the clip or a one-shot sounds, muted or not; false while paused.
    bool IsPlaying() const;
    /// How far into its clip it is, in seconds; 0 when stopped.
    float PlaybackTime() const;
    /// The factor that `volume`, `mute` and `outputGroup` come to.
    float Gain() const;

    Asset<AudioClip> clip;
    /// Without one, the source bypasses the mixer.
    Asset<AudioMixerGroup> outputGroup;
    /// Linear, 0..1.
    float volume = 1;
    bool loop = false;
    bool mute = false;
    /// Plays whenever it is enabled with a clip.
    bool playOnAwake = true;

    // Only stored: all sound is flat.
    int priority = 128;
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

private:
    void OnValidate() override { FindOutputGroup(); }
    void OnCreate() override { FindOutputGroup(); }
    void OnEnable() override;
    void OnDisable() override;

    void FindOutputGroup();

    /// How content names `outputGroup`.
    Asset<AudioMixer> mixer;
    std::string group;
};

}  // namespace engine
