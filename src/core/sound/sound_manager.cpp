/*
 * Turns requests for effects and music into audio sources and drives their volume. Effects come as
 * direct calls or events and get a source of their own; music is either the caller's source or a
 * clip on pooled sources. A clip call records the blend and applies its first step, then `OnFrame`
 * advances the time and recomputes both volumes from it. The saved levels pass through decibels to
 * a linear gain.
 */
#include "core/sound/sound_manager.hpp"

#include <cmath>

#include "core/save/kelbot_save.hpp"
#include "engine/audio/audio_source.hpp"

namespace kelbot {
namespace {

/// How loud the old and the new music are at one point of a blend.
struct BlendLevels {
    float previous;
    float current;
};

// Expects progress in 0..1. `FadeOutFadeIn` works in two halves: 0.25 gives levels 0.5 and 0,
// while 0.75 gives 0 and 0.5. `FadeOutPlay` holds the new music at 0 until progress reaches 1,
// then jumps to full.
BlendLevels LevelsAt(BackgroundMusicBlendType type, float progress) {
    using enum BackgroundMusicBlendType;
    switch (type) {
        case FadeOutPlay: return {1 - progress, progress < 1 ? 0.f : 1.f};
        case FadeOutFadeIn: return {Math::Clamp01(1 - 2 * progress), Math::Clamp01(2 * progress - 1)};
        case StopFadeIn: return {0, progress};
        case CrossFade: break;
    }
    return {1 - progress, progress};
}

}  // namespace

void QFSfxEvent::Trigger(Asset<AudioClip> clipToPlay) {
    QFEventManager::TriggerEvent(QFSfxEvent{std::move(clipToPlay)});
}

ENGINE_ENUM(BackgroundMusicBlendType, FadeOutPlay, FadeOutFadeIn, StopFadeIn, CrossFade);

ENGINE_TYPE(SoundSettings) { type.FIELD(MusicOn).FIELD(SfxOn); }

ENGINE_TYPE(SoundManager, Component) {
    type.FIELD(Settings).FIELD(MusicVolumeLevel).FIELD(SfxVolumeLevel).FIELD(MuteSfxOnPause).READABLE(loaded);
}

// Level 50 is half the range and gives -30 dB, which `FromDecibel` turns into a gain of about
// 0.032. Level 0 gives -60 dB, a gain of 0.001 and not silence.
float SoundManager::VolumeLevelToVolume(int volumeLevel) {
    const float share = Math::InverseLerp(MIN_VOLUME_LEVEL, MAX_VOLUME_LEVEL, static_cast<float>(volumeLevel));
    return Math::Lerp(MIN_DECIBEL, MAX_DECIBEL, share);
}

float SoundManager::FromDecibel(float decibel) { return std::pow(10.f, decibel / 20); }

void SoundManager::OnEnable() {
    QFEventManager::AddListener<QFSfxEvent>(this);
    QFEventManager::AddListener<QFGameEvent>(this);
    QFEventManager::AddListener<VantorEngineEvent>(this);
    LoadSoundSettings();
    _loopingSounds.clear();
}

// A duplicate on its way out has subscribed too, so it must unsubscribe like the kept instance.
void SoundManager::OnDisable() {
    QFEventManager::RemoveListener<QFSfxEvent>(this);
    QFEventManager::RemoveListener<QFGameEvent>(this);
    QFEventManager::RemoveListener<VantorEngineEvent>(this);
}

void SoundManager::OnFrame() {
    if (!currentBackgroundMusic) return;
    backgroundMusicFadeTimePassed += Time::Delta();
    // Goes on after the blend has ended, so a later change of `MusicVolumeLevel` still reaches the
    // pooled music.
    BlendBackgroundMusic();
}

void SoundManager::LoadSoundSettings() {
    const SaveSystemData& saved = KelbotSave::Instance()->SystemData();
    MusicVolumeLevel = saved.BgmVolumeLevel();
    SfxVolumeLevel = saved.SfxVolumeLevel();
    loaded = true;
}

AudioSource* SoundManager::PlaySound(const Asset<AudioClip>& sfx, Vector3 location, bool loop) {
    if (!Settings.SfxOn) return nullptr;

    SceneObject& host = SceneObject::Create("TempAudio");
    host.GetTransform().SetPosition(location);
    AudioSource& source = host.AddComponent<AudioSource>();
    source.clip = sfx;
    source.volume = FromDecibel(VolumeLevelToVolume(SfxVolumeLevel));
    source.loop = loop;
    source.Play();

    if (loop) {
        std::erase(_loopingSounds, nullptr);  // those that ended with their scene
        _loopingSounds.push_back(&source);
    } else {
        // A one-shot is removed after the clip's length; without a clip the delay is 0.
        Destroy(host, sfx ? sfx->Length() : 0);
    }
    return &source;
}

void SoundManager::StopLoopingSound(AudioSource* source) {
    if (!source) return;
    std::erase(_loopingSounds, source);
    Destroy(source->GetObject());
}

void SoundManager::PlayBackgroundMusic(AudioSource& music) {
    if (_backgroundMusic) _backgroundMusic->Stop();
    _backgroundMusic = &music;
    music.volume = MusicGain();
    music.mute = !Settings.MusicOn;
    music.loop = true;
    music.Play();
}

void SoundManager::PlayBackgroundMusic(const Asset<AudioClip>& clip, BackgroundMusicBlendType blendType,
                                       float blendLength) {
    // A call during a running blend finds a source still fading out. It must go back to the pool
    // first, because the next line overwrites the reference to it.
    ReleasePreviousMusic();
    previousBackgroundMusic = currentBackgroundMusic;
    currentBackgroundMusic = backgroundMusicObjectPool.Get();
    currentBackgroundMusic->GetObject().SetActive(true);
    currentBackgroundMusic->clip = clip;
    currentBackgroundMusic->mute = !Settings.MusicOn;

    backgroundMusicBlendType = blendType;
    backgroundMusicFadeTimeLength = blendLength;
    backgroundMusicFadeTimePassed = 0;
    // Sets the new source's volume without waiting for a frame. With `StopFadeIn` this step
    // already returns the old source to the pool.
    BlendBackgroundMusic();
}

void SoundManager::BlendBackgroundMusic() {
    const float length = backgroundMusicFadeTimeLength;
    // A length of 0 or less skips the blend: the old music is released and the new one is at full
    // level at once.
    bgmProgress = length > 0 ? Math::Clamp01(backgroundMusicFadeTimePassed / length) : 1;
    const BlendLevels levels = LevelsAt(backgroundMusicBlendType, bgmProgress);

    if (levels.previous <= 0) ReleasePreviousMusic();
    if (previousBackgroundMusic) previousBackgroundMusic->volume = levels.previous * MusicGain();
    currentBackgroundMusic->volume = levels.current * MusicGain();
    // Waits for a level above 0, so `FadeOutPlay` starts the clip only once the old music is gone.
    // Since this runs every frame, it also restarts a clip that has stopped.
    if (levels.current > 0 && !currentBackgroundMusic->IsPlaying()) currentBackgroundMusic->Play();
}

void SoundManager::ReleasePreviousMusic() {
    if (previousBackgroundMusic) backgroundMusicObjectPool.Return(previousBackgroundMusic);
    previousBackgroundMusic = nullptr;
}

void SoundManager::SetMusic(bool on) {
    Settings.MusicOn = on;
    SaveSoundSettings();
    SetMusicMuted(!on);
}

// Effects already sounding go on, as `PlaySound` checks the flag only when it starts one.
void SoundManager::SetSfx(bool on) {
    Settings.SfxOn = on;
    SaveSoundSettings();
}

void SoundManager::OnQFEvent(QFSfxEvent event) { PlaySound(event.ClipToPlay, GetTransform().Position()); }

void SoundManager::OnQFEvent(QFGameEvent event) {
    if (event.EventName == "inventoryOpens") OnPauseChanged(true);
    if (event.EventName == "inventoryCloses") OnPauseChanged(false);
}

void SoundManager::OnQFEvent(VantorEngineEvent event) {
    if (event.EventType == VantorEngineEventTypes::Pause) OnPauseChanged(true);
    if (event.EventType == VantorEngineEventTypes::UnPause) OnPauseChanged(false);
}

void SoundManager::OnPauseChanged(bool paused) {
    if (!MuteSfxOnPause) return;
    if (paused) {
        MuteAllSfx();
    } else {
        UnmuteAllSfx();
    }
}

void SoundManager::SetLoopsMuted(bool muted) {
    // Entries can be null here: the list is pruned only when the next loop starts.
    for (const Ref<AudioSource>& source : _loopingSounds) {
        if (source) source->mute = muted;
    }
}

void SoundManager::SetMusicMuted(bool muted) {
    for (const Ref<AudioSource>& source : {_backgroundMusic, currentBackgroundMusic, previousBackgroundMusic}) {
        if (source) source->mute = muted;
    }
}

}  // namespace kelbot
