/*
 * Plays one clip as an effect, as a loop and as music, and watches the sources the manager hands
 * out or takes from its pool. One-shot sources vanish when their clip ends, loops last until they
 * are stopped, and music moves between sources that are kept. Pauses and effect requests arrive as
 * events.
 */
#include "core/sound/sound_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

class SoundManagerTest : public GameTest {
protected:
    static std::span<const AudioSystem::Voice> Voices() { return AudioSystem::Get().Voices(); }

    SoundManager& sound = *SoundManager::Instance();
    Asset<AudioClip> clip = Resources::Require<AudioClip>("Sound/SE/Alarm[loop]");
};

TEST_F(SoundManagerTest, ASoundPlaysAtTheSavedLevelAndRemovesItself) {
    const Ref<AudioSource> source = sound.PlaySound(clip, {});
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Gain(), 0.0316, 1e-4);
    Wait(clip->Length() + 0.1f);
    // The Ref turns false once its source is destroyed, so this proves the removal.
    EXPECT_FALSE(source);

    sound.SfxOff();
    EXPECT_EQ(sound.PlaySound(clip, {}), nullptr);
}

TEST_F(SoundManagerTest, OnlyLoopsAreMutedDuringAPause) {
    // Destroys a loop behind the manager's back, so that the pause below has to cope with a loop
    // that is already gone.
    DestroyImmediate(sound.PlaySound(clip, {}, true)->GetObject());
    const Ref<AudioSource> once = sound.PlaySound(clip, {});
    const Ref<AudioSource> loop = sound.PlaySound(clip, {}, true);

    VantorEngineEvent::Trigger(VantorEngineEventTypes::Pause);
    EXPECT_TRUE(loop->mute);
    EXPECT_FALSE(once->mute);
    VantorEngineEvent::Trigger(VantorEngineEventTypes::UnPause);
    EXPECT_FALSE(loop->mute);

    sound.StopLoopingSound(loop);
    Frames(1);
    EXPECT_FALSE(loop);
}

TEST_F(SoundManagerTest, ADuplicateLeavesNoListenerBehind) {
    SceneObject::Create().AddComponent<SoundManager>();
    Frames(1);
    // If the destroyed duplicate were still listening, this one event would start two voices.
    QFSfxEvent::Trigger(clip);
    EXPECT_EQ(Voices().size(), 1u);
}

TEST_F(SoundManagerTest, MusicBlendsOnPooledSources) {
    using enum BackgroundMusicBlendType;
    struct Case {
        BackgroundMusicBlendType type;
        std::vector<float> volumesAQuarterIn;
    };
    sound.MusicVolumeLevel = 100;
    sound.PlayBackgroundMusic(clip, CrossFade, 0);
    // Volumes a quarter into a one-second blend, in voice order. A cross-fade has the old at 0.75
    // and the new at 0.25. FadeOutFadeIn gives each half 0.5 seconds, so the old is already down
    // to 0.5.
    for (const auto& [type, volumes] :
         {Case{CrossFade, {0.75f, 0.25f}}, {FadeOutPlay, {0.75f}}, {FadeOutFadeIn, {0.5f}}, {StopFadeIn, {0.25f}}}) {
        SCOPED_TRACE(EnumName(type));
        sound.PlayBackgroundMusic(clip, type, 1);
        Wait(0.25f);
        ASSERT_EQ(Voices().size(), volumes.size());
        for (std::size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(Voices()[i].source->volume, volumes[i], 0.04);
        Wait(1);
        ASSERT_EQ(Voices().size(), 1u);
        EXPECT_EQ(Voices()[0].source->volume, 1);
    }
    // Five pieces of music were played, yet the parent holds two sources: they are used in turn.
    EXPECT_EQ(Voices()[0].source->GetObject().Parent()->ChildCount(), 2);
}

}  // namespace
}  // namespace kelbot
