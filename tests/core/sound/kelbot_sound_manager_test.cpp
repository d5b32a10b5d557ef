/*
 * Plays music and effects through the sound manager and judges the result by the voices of the
 * audio system and by the source on the "BGM" child. Clips arrive some frames after a request, so
 * the tests wait for the loader before they count voices. That gap is also used on purpose, to
 * change the state between a request and its clip. Music tests sample the volume in the middle of
 * a fade, hence the wide tolerances.
 */
#include "core/sound/kelbot_sound_manager.hpp"

#include "core/adverts/ads_manager.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

using enum SoundIndex;

class KelbotSoundManagerTest : public GameTest {
protected:
    void AwaitLoader() { Frames(3); }

    // Looked up afresh at each call, since a stop can remove the source; null then means that
    // there is no music.
    AudioSource* Music() const {
        const SceneObject* object = sound.GetObject().FindChild("BGM");
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }
    // One second is enough for the clip to load and the fade-in to reach full volume.
    void StartMusic() {
        sound.PlayBGM(BGM_MAIN);
        Wait(1);
    }
    static std::span<const AudioSystem::Voice> Voices() { return AudioSystem::Get().Voices(); }

    KelbotSoundManager& sound = *KelbotSoundManager::Instance();
};

TEST_F(KelbotSoundManagerTest, EveryNumberWithAFilePlaysAndTheOthersDoNothing) {
    const auto names = MakeSoundFileNameList();
    ASSERT_EQ(names.size(), 72u);
    // Begins at -1 and includes SE_MAX, so numbers without a file are tried as well.
    for (int number = -1; number <= static_cast<int>(SE_MAX); ++number) {
        SCOPED_TRACE(number);
        const auto index = static_cast<SoundIndex>(number);
        const bool isMusic = index < JINGLE_GAMEOVER;
        isMusic ? sound.PlayBGM(index) : sound.PlaySE(index);
        AwaitLoader();

        // The count is 1 for a number with a file and 0 for one without, which makes it the
        // expected number of voices.
        ASSERT_EQ(Voices().size(), names.count(number));
        if (Voices().empty()) continue;
        const AudioClip& clip = *Voices()[0].clip;
        EXPECT_EQ(clip.Name(), names.at(number));
        EXPECT_TRUE(isMusic ? clip.Length() >= 45 : clip.Length() < 4) << clip.Length();
        // Both kinds are stopped so that the next number starts with no voices.
        sound.StopBGM(0);
        sound.AllSeStop();
    }
}

TEST_F(KelbotSoundManagerTest, MusicFadesOutThenInAndTheSameMusicIsNotRestarted) {
    StartMusic();
    sound.PlayBGM(BGM_MAIN);
    Wait(0.25f);
    // A restart would show here as a volume still on its way up.
    EXPECT_EQ(Music()->volume, 1);

    sound.PlayBGM(BGM_RESULT);
    // The change takes half a second out and half a second in. At 0.25 the old clip is half faded;
    // the 0.5 waited further down leads to 0.75, where the new clip is halfway up.
    Wait(0.25f);
    EXPECT_EQ(Music()->clip->Name(), "bgm_001");
    EXPECT_NEAR(Music()->volume, 0.5, 0.15);

    // Music fades follow scaled time, so the volume must not move during this second.
    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(Music()->volume, 0.5, 0.15);
    Time::SetScale(1);

    Wait(0.5f);
    EXPECT_EQ(Music()->clip->Name(), "bgm_010");
    EXPECT_NEAR(Music()->volume, 0.5, 0.15);
    Wait(0.5f);
    EXPECT_EQ(Music()->volume, 1);
}

TEST_F(KelbotSoundManagerTest, PausedMusicIgnoresStopAndPlayAndResumesWhereItWas) {
    StartMusic();
    sound.PauseBGM(true, 0.1f);
    Wait(0.2f);
    const float time = Music()->PlaybackTime();
    sound.StopBGM(0);
    sound.PlayBGM(BGM_MAIN);
    Wait(1);
    ASSERT_FALSE(Music()->IsPlaying());

    // A resume without a fade restarts playback but leaves the volume at the 0 where the pausing
    // fade ended. The second call, with a duration, brings it back up.
    sound.PauseBGM(false, 0);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Music()->PlaybackTime(), time);
    EXPECT_EQ(Music()->volume, 0) << "only a fade changes the volume";
    sound.PauseBGM(false, 0.5f);
    Wait(0.6f);
    EXPECT_EQ(Music()->volume, 1);
}

TEST_F(KelbotSoundManagerTest, AFadingStopDropsTheSourceUnlessOtherMusicTakesOver) {
    StartMusic();
    sound.StopBGM(0.3f);
    // Comes while the stop is still fading. The new music must cancel the removal of the source
    // that the stop would end with.
    sound.PlayBGM(BGM_RESULT);
    Wait(1.5f);
    ASSERT_TRUE(Music());
    EXPECT_EQ(Music()->clip->Name(), "bgm_010");

    sound.StopBGM(0.3f);
    Wait(0.4f);
    EXPECT_FALSE(Music());
}

TEST_F(KelbotSoundManagerTest, TheRepeatGuardHoldsOneNumberForATenthOfASecond) {
    sound.PlaySE(SE_ENEMY_DEATH);
    AwaitLoader();
    sound.PlaySE(SE_ENEMY_DEATH);
    // The guard compares numbers, not files, so this one passes while the repeat above it is held
    // back: three requests, two voices.
    sound.PlaySE(GIMMICK_BREAK);  // the same file
    AwaitLoader();
    EXPECT_EQ(Voices().size(), 2u);

    // With these, 3 + 3 + 4 = 10 frames have passed since the first request, enough for the guard
    // to let the number through.
    Frames(4);
    sound.PlaySE(SE_ENEMY_DEATH);
    AwaitLoader();
    EXPECT_EQ(Voices().size(), 3u);

    sound.AllSeStop();
    sound.PlaySE(SE_ENEMY_DEATH);
    AwaitLoader();
    EXPECT_EQ(Voices().size(), 1u) << "the guard needs the first to be sounding still";
}

TEST_F(KelbotSoundManagerTest, TheFifteenthEffectIsDroppedAndSourcesAreReused) {
    for (int round = 0; round < 2; ++round) {
        // The requests come in one go, before a clip is sounding, so the repeat guard does not
        // hold them back and the limit of 14 is what drops the last.
        for (int i = 0; i < 15; ++i) sound.PlaySE(SE_FINISH);
        AwaitLoader();
        EXPECT_EQ(Voices().size(), 14u);
        // Still 14 children after the second round, which shows that it took over the sources of
        // the first.
        EXPECT_EQ(sound.GetObject().ChildCount(), 14);
        Wait(3);
    }
}

TEST_F(KelbotSoundManagerTest, EffectsRequestedDuringAnAdvertAreDroppedNotDeferred) {
    AdsManager::Instance()->SetState(AdsManager::State::Wait);
    sound.PlaySE(SE_FINISH);
    sound.Play3DSE(SE_FINISH, &SceneObject::Create().AddComponent<AudioSource>().GetObject());
    // The advert ends before the loader has had a frame. An effect that was merely postponed would
    // therefore be heard below.
    AdsManager::Instance()->SetState(AdsManager::State::None);
    AwaitLoader();
    EXPECT_TRUE(Voices().empty());
}

TEST_F(KelbotSoundManagerTest, APositionedEffectNeedsALivingObjectWithASource) {
    AudioSource& own = SceneObject::Create().AddComponent<AudioSource>();
    SceneObject& doomed = SceneObject::Create().AddComponent<AudioSource>().GetObject();
    for (SceneObject* object :
         {&own.GetObject(), &doomed, &SceneObject::Create(), static_cast<SceneObject*>(nullptr)}) {
        sound.Play3DSE(SE_ENEMY_JUMP, object);
    }
    // Destroyed between the request and the arrival of the clip, so the object must be checked
    // again at that point. Of the four targets, just the first can sound.
    DestroyImmediate(doomed);
    AwaitLoader();
    EXPECT_EQ(Voices().size(), 1u);
    EXPECT_TRUE(own.IsPlaying());
    EXPECT_EQ(own.outputGroup->name, "SE");
}

TEST_F(KelbotSoundManagerTest, LevelsStartAsSavedAndReachTheirOwnSources) {
    StartMusic();
    EXPECT_NEAR(Music()->Gain(), 0.5, 1e-4);
    // Level 100 gives a gain of 1, and 5000 gives 10 rather than 50: the gain has a ceiling.
    for (const auto& [level, gain] : {std::pair{0, 0.f}, {100, 1.f}, {5000, 10.f}}) {
        sound.SetBGMVolume(level);
        EXPECT_NEAR(Music()->Gain(), gain, 1e-3);
    }
    // Effects keep their starting gain although the music level was changed three times.
    EXPECT_NEAR(sound.GetSeAudio()->Gain(), 0.5, 1e-4);
}

}  // namespace
}  // namespace kelbot
