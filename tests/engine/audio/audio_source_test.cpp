/*
 * Checks what an AudioSource reports while it plays: whether it is playing, where it is in the
 * clip and how loud it should be. No sound device is opened here, so playing is judged by the
 * passing of time in Wait. The fixture gives each test a fresh source with a long tune and a short
 * effect, and the later tests route a source through a mixer group, from code and from content.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "support/game_test.hpp"

namespace engine {
namespace {

class AudioSourceTest : public GameTest {
protected:
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    Asset<AudioClip> tune = Resources::Require<AudioClip>("Sound/BGM/bgm_010");
    Asset<AudioClip> effect = Resources::Require<AudioClip>("Sound/SE/Alarm[loop]");
};

TEST_F(AudioSourceTest, AClipKnowsItsNameAndLengthAndRefusesOtherFiles) {
    EXPECT_EQ(tune->Name(), "bgm_010");
    EXPECT_FLOAT_EQ(tune->Length(), 48);  // 96 beats at 120 a minute
    EXPECT_THROW(AudioClip("text", *Resources::FindFile("Sound/BGM/bgm_010.abc")), ContentError);
    EXPECT_THROW(AudioClip("missing", "no such file"), ContentError);
}

TEST_F(AudioSourceTest, PlayingEndsByTheClockWhateverTheTimeScale) {
    // With a scale of 0, scaled time stands still, so a source that counted in it would never end.
    Time::SetScale(0);
    source.PlayOneShot(effect);
    EXPECT_TRUE(source.IsPlaying());
    // A one-shot leaves the source's own clip unset.
    EXPECT_FALSE(source.clip);
    // Looks 0.03 s before the end and then 0.07 s after it, which leaves room for the length of a
    // frame on both sides.
    Wait(effect->Length() - 0.03f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopWrapsHoldsWhilePausedAndRestartsOnPlay) {
    source.clip = effect;
    source.loop = true;
    source.Play();
    Wait(effect->Length() * 2.5f);
    const float time = source.PlaybackTime();
    // Two and a half lengths wrap round twice and leave half a length.
    EXPECT_NEAR(time, effect->Length() / 2, 0.04);

    source.Pause();
    Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), time);

    source.Play();
    // Play starts over from 0, whereas Resume above went on from the time held.
    EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, StoppingOrDeactivatingEndsOneShotsTooAndResumeDoesNotUndoIt) {
    source.clip = tune;
    source.Play();
    source.PlayOneShot(tune);
    source.Stop();
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(tune);
    source.GetObject().SetActive(false);
    // Play on an inactive object starts nothing. Activation starts the source afterwards without
    // another call.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "plays on waking";
}

TEST_F(AudioSourceTest, AMixerParameterScalesOnlyItsOwnGroup) {
    const auto mixer = Resources::Require<AudioMixer>("Sound/KelbotAudioMixer");
    source.volume = 0.5f;
    source.outputGroup = mixer->FindGroup("SE");
    mixer->SetFloat("BGM", -40);
    // The source is in SE, so lowering BGM leaves the gain at its own volume of 0.5.
    EXPECT_FLOAT_EQ(source.Gain(), 0.5f);

    // Decibels become a factor of 10^(dB/20), times the volume of 0.5: -20 gives 0.1 * 0.5 = 0.05.
    // At -80 the result is exactly 0 instead of 0.00005, and 100 is held to a factor of 10, which
    // is 20 dB.
    for (const auto& [decibels, gain] : {std::pair{-20.f, 0.05f}, {-80.f, 0.f}, {100.f, 5.f}}) {
        EXPECT_TRUE(mixer->SetFloat("SE", decibels));
        EXPECT_FLOAT_EQ(source.Gain(), gain) << decibels;
    }
    EXPECT_FALSE(mixer->SetFloat("Voices", 0));
    EXPECT_FALSE(mixer->FindGroup("Voices"));
}

TEST_F(AudioSourceTest, ContentRoutesASourceAndItsCopiesToAGroup) {
    Load("objects: [{name: Bell, components: [AudioSource: {mixer: Sound/KelbotAudioMixer, group: SE}]}]");
    Resources::Require<AudioMixer>("Sound/KelbotAudioMixer")->SetFloat("SE", -20);
    // The level is changed after loading and read from a copy, so both the group and its current
    // level must reach the copy.
    EXPECT_FLOAT_EQ(Instantiate(Get<AudioSource>("Bell")).Gain(), 0.1f);
}

}  // namespace
}  // namespace engine
