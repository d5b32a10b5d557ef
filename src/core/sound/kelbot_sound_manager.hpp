#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_index.hpp"
#include "util/prelude.hpp"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace kelbot {

/// Plays the music and the numbered effects. It is made on first use and lasts for the run.
/// Fades and the repeat guard use scaled time, so they stand still while the game is paused.
class KelbotSoundManager : public Component {
public:
    using SoundIndex = kelbot::SoundIndex;

    static void Describe(Type<KelbotSoundManager>& type);
    static KelbotSoundManager* Instance();
    /// Neither finds nor makes one.
    static bool HasInstance() { return *m_instance != nullptr; }

    static constexpr float SAME_SE_DELAY = 0.1f;
    static constexpr int MAX_SE_NUM = 14;
    static constexpr std::string_view BGMFilePath = "Sound/BGM/";
    static constexpr std::string_view SEFilePath = "Sound/SE/";

    /// Loads the mixer and applies the saved levels.
    void Initialize();

    /// Does nothing when that music is already on the source, even if it is paused or fading out.
    void PlayBGM(SoundIndex bgmId);
    /// Does nothing to paused music.
    void StopBGM(float fadeTime);
    void PauseBGM(bool isPause, float fadeTime);
    /// `fileName` is the resource path of a clip that the loader already holds.
    void BgmChange(const std::string& fileName, float fadeTime);

    /// Dropped during an advert, right after the same effect, or when every source is busy.
    void PlaySE(SoundIndex seId);
    /// Plays on the object's own audio source, if it has one.
    void Play3DSE(SoundIndex seId, SceneObject* obj);
    void AllSeStop();
    /// An idle effect source, or null when all are busy and no more may be made.
    AudioSource* GetSeAudio();

    /// `rate` is a level from 0 to 100.
    void SetSEVolume(int rate);
    void SetBGMVolume(int rate);
    static float RateToDb(int rate);

private:
    enum class Fade { In, Out };

    void OnFrame() override;

    Routine CoBgmChange(std::string fileName, float fadeTime);
    Routine _CoStopBGM(float fadeTime);
    Routine _CoPauseBGM(bool isPause, float fadeTime);
    Routine FadeBgm(Fade direction, float fadeTime);
    void DropBgmSource();
    bool IsBgmPlaying() const;

    const std::string* FindFileName(SoundIndex id) const;
    /// Empty when the number has no file, or an advert forbids effects.
    std::string PlayableSePath(SoundIndex seId) const;
    bool IsRepeat(SoundIndex seId, const std::string& path) const;
    void StartSe(SoundIndex seId, const std::string& path);
    AudioSource& CreateSource(std::string name, std::string_view group);

    std::map<int, std::string> m_SoundFileNameList = MakeSoundFileNameList();
    Ref<AudioSource> m_bgmAudioSource;
    /// Each one's object is named after the file it played last.
    std::vector<Ref<AudioSource>> m_seAudioList;
    std::array<float, static_cast<int>(SoundIndex::SE_MAX)> m_DelaySeList{};
    Asset<AudioMixer> m_mixer;
    RoutineHandle m_bgmRoutine;

    static inline RunState<Ref<KelbotSoundManager>> m_instance;
};

}  // namespace kelbot
