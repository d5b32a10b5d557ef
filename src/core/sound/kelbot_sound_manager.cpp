/*
 * Plays one music track and a limited number of effects through a mixer. A request turns its sound
 * number into a file path and queues the load; the callback then takes the clip and starts it.
 * Changing, stopping and pausing music share `m_bgmRoutine`, and each ends the running routine
 * before it starts its own, so two fades do not pull at the same volume. Effects share a list of
 * sources that grows on demand, and a countdown for each sound number holds back quick repeats.
 */
#include "core/sound/kelbot_sound_manager.hpp"

#include <algorithm>
#include <cmath>

#include "core/adverts/ads_manager.hpp"
#include "core/resources/resource_manager.hpp"
#include "core/save/kelbot_save.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"

namespace kelbot {
namespace {

constexpr float bgmChangeFadeTime = 0.5f;

// Each names both a group of the mixer and the parameter that sets its volume.
constexpr std::string_view bgmGroup = "BGM";
constexpr std::string_view seGroup = "SE";

/// Queues the load. `onLoaded` is not called if `requester` has gone by then.
template <class Callback>
void LoadClip(Component* requester, const std::string& path, Callback onLoaded) {
    // The callbacks capture a bare `this`, and the weak reference tested here keeps them from
    // running on a destroyed manager. The path is copied because the load outlives the caller's
    // string.
    ResourceManager::Load(ResourceType::Audio, path, [requester = Ref<Component>(requester), path, onLoaded] {
        if (requester) onLoaded(path);
    });
}

/// Raises the file's use count for good: sounds stay loaded for the run.
Asset<AudioClip> TakeClip(const std::string& path) {
    const ResourceFile* file = ResourceManager::Instance()->GetLoadedFile(path);
    // Null when the loader does not hold the file. Callers then play nothing new, and music that
    // is already running goes on.
    return file ? file->GetAudioClip() : nullptr;
}

}  // namespace

ENGINE_TYPE(KelbotSoundManager, Component) {}

KelbotSoundManager* KelbotSoundManager::Instance() {
    Ref<KelbotSoundManager>& instance = *m_instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("SoundManager");
        // The reference is set before `Initialize` runs, so a nested call to `Instance` finds this
        // object and does not make a second.
        instance = &object.AddComponent<KelbotSoundManager>();
        Scenes::MakePersistent(object);
        instance->Initialize();
    }
    return instance;
}

void KelbotSoundManager::Initialize() {
    // The mixer has to be there first, since both volume setters write to it.
    m_mixer = Resources::Require<AudioMixer>("Sound/KelbotAudioMixer");
    const SaveSystemData& saved = KelbotSave::Instance()->SystemData();
    SetSEVolume(saved.SfxVolumeLevel());
    SetBGMVolume(saved.BgmVolumeLevel());
}

void KelbotSoundManager::OnFrame() {
    // Stops at 0, which `IsRepeat` reads as expired. At 0.016 s a frame, a delay of 0.1 is used up
    // after 7 frames.
    for (float& delay : m_DelaySeList) delay = std::max(delay - Time::Delta(), 0.f);
}

void KelbotSoundManager::PlayBGM(SoundIndex bgmId) {
    const std::string* fileName = FindFileName(bgmId);
    if (!fileName) return;
    // Compares bare names, without the folder, so a music clip must carry the name given in the
    // sound table.
    if (m_bgmAudioSource && m_bgmAudioSource->clip && m_bgmAudioSource->clip->Name() == *fileName) return;
    LoadClip(this, std::string(BGMFilePath) + *fileName,
             [this](const std::string& path) { BgmChange(path, bgmChangeFadeTime); });
}

void KelbotSoundManager::BgmChange(const std::string& fileName, float fadeTime) {
    m_bgmRoutine.Stop();
    m_bgmRoutine = Start(CoBgmChange(fileName, fadeTime));
}

void KelbotSoundManager::StopBGM(float fadeTime) {
    if (!IsBgmPlaying()) return;
    m_bgmRoutine.Stop();
    // Zero drops the source at once and a positive time fades it out first. A negative time only
    // ends the running routine, and the music plays on.
    if (fadeTime == 0) {
        DropBgmSource();
    } else if (fadeTime > 0) {
        m_bgmRoutine = Start(_CoStopBGM(fadeTime));
    }
}

void KelbotSoundManager::PauseBGM(bool isPause, float fadeTime) {
    if (!m_bgmAudioSource) return;
    m_bgmRoutine.Stop();
    // With no time to fade in, the routine acts at once and leaves the volume alone.
    if (fadeTime >= 0) m_bgmRoutine = Start(_CoPauseBGM(isPause, fadeTime));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine KelbotSoundManager::CoBgmChange(std::string fileName, float fadeTime) {
    const Asset<AudioClip> clip = TakeClip(fileName);
    if (!clip) co_return;

    if (IsBgmPlaying()) co_await FadeBgm(Fade::Out, fadeTime);
    // Tested after the wait, as the source may have gone during the fade. An existing source is
    // reused and only its clip changes.
    if (!m_bgmAudioSource) {
        m_bgmAudioSource = &CreateSource("BGM", bgmGroup);
        m_bgmAudioSource->loop = true;
    }
    m_bgmAudioSource->clip = clip;
    m_bgmAudioSource->Play();
    co_await FadeBgm(Fade::In, fadeTime);
}

Routine KelbotSoundManager::_CoStopBGM(float fadeTime) {
    if (!IsBgmPlaying()) co_return;
    co_await FadeBgm(Fade::Out, fadeTime);
    if (m_bgmAudioSource) DropBgmSource();
}

Routine KelbotSoundManager::_CoPauseBGM(bool isPause, float fadeTime) {
    if (!m_bgmAudioSource) co_return;
    if (isPause) {
        co_await FadeBgm(Fade::Out, fadeTime);
        if (m_bgmAudioSource) m_bgmAudioSource->Pause();
    } else {
        // Resuming comes before the fade in, and pausing after the fade out, so that both fades
        // can be heard.
        m_bgmAudioSource->Resume();
        co_await FadeBgm(Fade::In, fadeTime);
    }
}

// The volume follows from the elapsed time alone, not from where it stood before. Fading out over
// 0.5 s with frames of 0.1 s sets 0.8, 0.6 and so on down to 0. A time of 0 skips the loop, so
// nothing is divided by zero and the volume stays as it was.
Routine KelbotSoundManager::FadeBgm(Fade direction, float fadeTime) {
    float elapsed = 0;
    while (elapsed < fadeTime && m_bgmAudioSource) {
        elapsed += Time::Delta();
        const float progress = Math::Clamp01(elapsed / fadeTime);
        m_bgmAudioSource->volume = direction == Fade::In ? progress : 1 - progress;
        co_await NextFrame();
    }
}

// The source must exist. Clearing the reference also lets `PlayBGM` start the same track again, as
// its test for music already on the source no longer matches.
void KelbotSoundManager::DropBgmSource() {
    m_bgmAudioSource->Stop();
    Destroy(m_bgmAudioSource->GetObject());
    m_bgmAudioSource = nullptr;
}

bool KelbotSoundManager::IsBgmPlaying() const { return m_bgmAudioSource && m_bgmAudioSource->IsPlaying(); }

void KelbotSoundManager::PlaySE(SoundIndex seId) {
    const std::string path = PlayableSePath(seId);
    // The empty test comes first, so a number without a file never reaches the delay list.
    if (path.empty() || IsRepeat(seId, path)) return;
    LoadClip(this, path, [this, seId](const std::string& loaded) { StartSe(seId, loaded); });
}

void KelbotSoundManager::StartSe(SoundIndex seId, const std::string& path) {
    const Asset<AudioClip> clip = TakeClip(path);
    AudioSource* source = clip ? GetSeAudio() : nullptr;
    if (!source) return;
    source->PlayOneShot(clip);
    // `IsRepeat` finds the effect by this name, so it must be the full path that `PlaySE` looks
    // up.
    source->GetObject().SetName(path);
    m_DelaySeList[static_cast<int>(seId)] = SAME_SE_DELAY;
}

// Skips the repeat guard and the limit on sources. `AllSeStop` does not reach these sounds,
// because their source is not in `m_seAudioList`.
void KelbotSoundManager::Play3DSE(SoundIndex seId, SceneObject* obj) {
    const std::string path = PlayableSePath(seId);
    if (path.empty() || !obj) return;
    LoadClip(this, path, [this, object = Ref<SceneObject>(obj)](const std::string& loaded) {
        const Asset<AudioClip> clip = TakeClip(loaded);
        // The object may have been destroyed while the load was queued.
        AudioSource* source = clip && object ? object->GetComponent<AudioSource>() : nullptr;
        if (!source) return;
        // Set on each play, so that the object's own source follows the effects volume.
        source->outputGroup = m_mixer->FindGroup(seGroup);
        source->clip = clip;
        source->Play();
    });
}

void KelbotSoundManager::AllSeStop() {
    for (const Ref<AudioSource>& source : m_seAudioList) {
        if (source->IsPlaying()) source->Stop();
    }
}

// The source is not reserved: until something plays on it, the next call returns the same one.
AudioSource* KelbotSoundManager::GetSeAudio() {
    for (const Ref<AudioSource>& source : m_seAudioList) {
        if (!source->IsPlaying()) return source;
    }
    if (std::ssize(m_seAudioList) >= MAX_SE_NUM) return nullptr;
    return m_seAudioList.emplace_back(&CreateSource("SE" + std::to_string(m_seAudioList.size()), seGroup));
}

void KelbotSoundManager::SetSEVolume(int rate) { m_mixer->SetFloat(seGroup, RateToDb(rate)); }

void KelbotSoundManager::SetBGMVolume(int rate) { m_mixer->SetFloat(bgmGroup, RateToDb(rate)); }

// Level 100 gives 0 dB and 50 about -6 dB. The lower clamp turns level 0 into -80 dB, where the
// logarithm of 0 would be minus infinity.
float KelbotSoundManager::RateToDb(int rate) {
    return 20 * std::log10(Math::Clamp(static_cast<float>(rate) / 100, 0.0001f, 10.f));
}

const std::string* KelbotSoundManager::FindFileName(SoundIndex id) const {
    const auto found = m_SoundFileNameList.find(static_cast<int>(id));
    return found == m_SoundFileNameList.end() ? nullptr : &found->second;
}

std::string KelbotSoundManager::PlayableSePath(SoundIndex seId) const {
    if (AdsManager::Instance()->IsAdsView()) return {};
    const std::string* fileName = FindFileName(seId);
    return fileName ? std::string(SEFilePath) + *fileName : std::string();
}

// Both must hold: the countdown is running and a source named after the file still plays. An
// effect shorter than the delay may therefore sound again as soon as it ends.
bool KelbotSoundManager::IsRepeat(SoundIndex seId, const std::string& path) const {
    if (m_DelaySeList[static_cast<int>(seId)] <= 0) return false;
    return std::ranges::any_of(m_seAudioList, [&path](const Ref<AudioSource>& source) {
        return source->GetObject().Name() == path && source->IsPlaying();
    });
}

// Made as a child of the manager's persistent object, so the sources outlast scene changes with
// it.
AudioSource& KelbotSoundManager::CreateSource(std::string name, std::string_view group) {
    AudioSource& source = SceneObject::Create(std::move(name), &GetObject()).AddComponent<AudioSource>();
    source.outputGroup = m_mixer->FindGroup(group);
    return source;
}

}  // namespace kelbot
