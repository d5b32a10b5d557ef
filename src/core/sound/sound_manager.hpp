#pragma once

#include <vector>

#include "core/events/framework_events.hpp"
#include "core/events/qf_event_manager.hpp"
#include "core/singleton/persistent_singleton.hpp"
#include "core/sound/background_music_object_pool.hpp"

#include "util/prelude.hpp"

namespace engine {
class AudioClip;
}

namespace kelbot {

/// Asks the `SoundManager` to play a clip once.
struct QFSfxEvent {
    static void Trigger(Asset<AudioClip> clipToPlay);

    Asset<AudioClip> ClipToPlay;
};

struct SoundSettings {
    static void Describe(Type<SoundSettings>& type);

    bool MusicOn = true;
    bool SfxOn = true;
};

enum class BackgroundMusicBlendType { FadeOutPlay, FadeOutFadeIn, StopFadeIn, CrossFade };

/// Plays the sounds of character abilities, each on a temporary source outside the mixer. The game's own music and
/// effects go through `KelbotSoundManager`.
class SoundManager : public PersistentSingleton<SoundManager>,
                     public QFEventListener<QFSfxEvent>,
                     public QFEventListener<QFGameEvent>,
                     public QFEventListener<VantorEngineEvent> {
public:
    static void Describe(Type<SoundManager>& type);

    static constexpr float MIN_DECIBEL = -60;
    static constexpr float MAX_DECIBEL = 0;
    static constexpr int MIN_VOLUME_LEVEL = 0;
    static constexpr int MAX_VOLUME_LEVEL = 100;

    /// In decibels.
    static float VolumeLevelToVolume(int volumeLevel);
    static float FromDecibel(float decibel);

    /// Loops the caller's own source, in place of the last one given.
    virtual void PlayBackgroundMusic(AudioSource& music);
    /// Blends from the last clip given to this one, on pooled sources.
    void PlayBackgroundMusic(const Asset<AudioClip>& clip, BackgroundMusicBlendType blendType, float blendLength);

    /// The source it started, or null when effects are off. A loop lasts until `StopLoopingSound` or its scene's end.
    virtual AudioSource* PlaySound(const Asset<AudioClip>& sfx, Vector3 location, bool loop = false);
    virtual void StopLoopingSound(AudioSource* source);

    virtual void SetMusic(bool on);
    virtual void SetSfx(bool on);
    virtual void MusicOn() { SetMusic(true); }
    virtual void MusicOff() { SetMusic(false); }
    virtual void SfxOn() { SetSfx(true); }
    virtual void SfxOff() { SetSfx(false); }

    /// The levels belong to the system save block, which the options panel writes: here they are only read.
    virtual void SaveSoundSettings() {}
    virtual void LoadSoundSettings();
    virtual void ResetSoundSettings() {}

    void OnQFEvent(QFSfxEvent event) override;
    void OnQFEvent(QFGameEvent event) override;
    void OnQFEvent(VantorEngineEvent event) override;

    /// These two reach only the looping sounds.
    virtual void MuteAllSfx() { SetLoopsMuted(true); }
    virtual void UnmuteAllSfx() { SetLoopsMuted(false); }
    virtual void UnmuteBackgroundMusic() { SetMusicMuted(false); }
    virtual void MuteBackgroundMusic() { SetMusicMuted(true); }

    SoundSettings Settings;
    int MusicVolumeLevel = 50;
    BackgroundMusicObjectPool backgroundMusicObjectPool;
    int SfxVolumeLevel = 50;
    bool MuteSfxOnPause = true;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float MusicGain() const { return FromDecibel(VolumeLevelToVolume(MusicVolumeLevel)); }
    void BlendBackgroundMusic();
    void ReleasePreviousMusic();
    void OnPauseChanged(bool paused);
    void SetLoopsMuted(bool muted);
    void SetMusicMuted(bool muted);

    Ref<AudioSource> _backgroundMusic;
    Ref<AudioSource> currentBackgroundMusic;
    Ref<AudioSource> previousBackgroundMusic;
    std::vector<Ref<AudioSource>> _loopingSounds;
    /// The saved levels have been read.
    bool loaded = false;
    float backgroundMusicFadeTimePassed = 0;
    float backgroundMusicFadeTimeLength = 1;
    BackgroundMusicBlendType backgroundMusicBlendType = BackgroundMusicBlendType::CrossFade;
    /// Of the blend, 0..1.
    float bgmProgress = 0;
};

}  // namespace kelbot
