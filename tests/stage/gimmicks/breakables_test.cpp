/*
 * Tests the gimmicks that break, fall, roll, open or pass on signals. Each test loads a template
 * with a few settings overridden, hits a part or sends a signal, and then looks at the objects,
 * sounds or animator after a set time. Damage leads through the health component to the sounds and
 * the death sequence. Signals lead from senders through gates to the shutter, which acts on them
 * in its fixed step.
 */
#include "character/character_test.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust.hpp"
#include "stage/conditions/conditional_events.hpp"
#include "stage/gimmicks/breakables/breakables.hpp"
#include "stage/gimmicks/stage_gimmick_shutter.hpp"
#include "stage/signals/signal_terminals.hpp"
#include "stage/timeline/label_track.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class GimmickTest : public CharacterTest {
protected:
    // The returned Ref turns false once the object is destroyed, which is how the tests see that a
    // gimmick is gone. A plain reference would dangle then.
    Ref<SceneObject> LoadGimmick(const std::string& name, const std::string& settings = "") {
        Load("objects: [{use: Gimmicks/" + name + ", set: {" + settings + "}}]");
        Steps();
        return &Find(name);
    }

    // The damage has no instigator, and the path names the part that carries the Health, which is
    // often a child of the gimmick.
    void Hit(std::string_view path, int damage) { Get<Health>(path).Damage(damage, nullptr, 0, 0); }

    /// The numbered effects that have started since the last call.
    std::vector<SoundIndex> Heard() {
        Frames(3);  // A clip is loaded before it plays.
        std::vector<SoundIndex> heard;
        const auto files = MakeSoundFileNameList();
        for (AudioSource* source : FindComponents<AudioSource>()) {
            const auto file = std::ranges::find_if(files, [&](const auto& entry) {
                // Sounds numbered below the first gimmick effect are ignored. A source is
                // recognised by its object's name, which ends with the sound's file name.
                return entry.first >= static_cast<int>(SoundIndex::GIMMICK_DAMAGE) &&
                       source->GetObject().Name().ends_with(entry.second);
            });
            if (source->IsPlaying() && file != files.end()) heard.push_back(static_cast<SoundIndex>(file->first));
            // Each source is stopped, matching or not, so that the next call reports only what
            // started after this one.
            source->Stop();
        }
        return heard;
    }
};

TEST_F(GimmickTest, TheDevelopmentSwitchRemovesGimmicks) {
    // The switch has to be set before loading. The block still exists after its first step and is
    // removed shortly afterwards.
    DebugFlags::Instance()->SetSpawnStageGimmick(Permission::Disallow);
    const Ref<SceneObject> block = LoadGimmick("Block");
    EXPECT_TRUE(block);
    Wait(0.15);
    EXPECT_FALSE(block);
}

TEST_F(GimmickTest, ABlockSoundsItsDamageOrItsBreakAndRunsItsDeathSequence) {
    const Ref<SceneObject> block =
        LoadGimmick("Block", "Body/GimmickOnDeath: {wait: {time: 0.2}, waitAfterSpawnDust: {time: 0.2}}");
    Hit("Body", 4);
    EXPECT_THAT(Heard(), ElementsAre(SoundIndex::GIMMICK_DAMAGE));
    Wait(0.5);
    // 4 + 6 uses up the block's health. The fatal hit must sound only the break, not the damage as
    // well.
    Hit("Body", 6);
    EXPECT_THAT(Heard(), ElementsAre(SoundIndex::GIMMICK_BREAK));

    Wait(0.3);
    // The splinters appear after the first wait of 0.2 seconds, while the block still exists. It
    // goes after the second wait, and they outlast it for a while.
    const Ref<SceneObject> splinters = &Find("Splinters");
    EXPECT_TRUE(block);
    Wait(0.2);
    EXPECT_FALSE(block);
    Wait(1);
    EXPECT_FALSE(splinters);
}

TEST_F(GimmickTest, WithNoWaitsABlockIsGoneInTheFrameOfItsDeath) {
    const Ref<SceneObject> block = LoadGimmick("DustBlock");
    Hit("Body", 10);
    // The object is only marked here and can still be read; it disappears at the end of the frame.
    EXPECT_TRUE(block->IsBeingDestroyed());
    Frames();
    EXPECT_EQ(FindComponents<Dust>().size(), 5u);
}

TEST_F(GimmickTest, AFallingBlockKeepsToItsSpeedLimit) {
    LoadGimmick("FallingBlock", "Body/Rigidbody2D: {gravityScale: 0, constraints: None}, "
                                "Body/StageGimmickFallable.maxVelocity: 5");
    // The speed is 10 and the limit 5, so both parts are halved to (3, 4) and the direction is
    // kept. Limiting each axis alone would give (5, 5). Gravity is off so that it adds nothing.
    Body("Body").SetVelocity({6, 8});
    Steps();
    EXPECT_THAT(Body("Body").Velocity(), IsNear(3, 4));
}

TEST_F(GimmickTest, ARollingBlockIsFrozenUntilItsConditionsHold) {
    LoadGimmick("RollingBlock");
    Steps(10);
    EXPECT_THAT(Where("Body"), IsNear(0.5f, 0.5f));
    // An empty list of conditions counts as fulfilled, which releases the body.
    Get<EventActionList_Legacy>("Body").conditions.clear();
    Steps(10);
    EXPECT_LT(Where("Body").y, 0);
}

TEST_F(GimmickTest, ABreakablePlatformFlashesThenGoesUpInDust) {
    const Ref<SceneObject> platform = LoadGimmick("BreakablePlatform");
    const auto flash = [&] { return Get<SpriteRenderer>("Planks").SharedMaterial()->GetFloat("_Alpha"); };
    Hit("BreakablePlatform", 10);
    EXPECT_GT(flash(), 0.5f);
    // The flash runs on a copy of the material. If it changed the shared asset, everything that
    // uses the asset would flash too.
    EXPECT_EQ(Resources::Require<Material>("Materials/Flash")->GetFloat("_Alpha"), 0);
    Wait(0.5);
    EXPECT_EQ(Get<SpriteRenderer>("Planks").SharedMaterial(), Resources::Require<Material>("Materials/Sprite"));

    // The platform survived the first hit of 10. On the second its solid part must vanish at once,
    // although the object itself lasts up to two more frames.
    Hit("BreakablePlatform", 10);
    EXPECT_FALSE(Find("Solid").ActiveSelf());
    EXPECT_EQ(FindComponents<Dust>().size(), 5u);
    Frames(2);
    EXPECT_FALSE(platform);
}

TEST_F(GimmickTest, AHeavyHitPlaysTheStepsOneAfterAnother) {
    LoadGimmick("StepBlock");
    std::vector<std::string> jumps;
    Get<LabelComponent>("Body").OnLabelChanged.Add([&](const std::string& name) { jumps.push_back(name); });
    // Without a hit the timeline must not run on into the steps, however long it waits.
    Wait(8);
    EXPECT_FALSE(Find("Crack").ActiveSelf());

    Hit("Body", 25);
    EXPECT_THAT(jumps, ElementsAre("crack"));
    Wait(0.2);
    EXPECT_TRUE(Find("Crack").ActiveSelf());
    EXPECT_FALSE(Find("Split").ActiveSelf());
    // No second hit follows: the one blow of 25 reaches both steps, but the split has to wait
    // until the crack has played.
    Wait(8);
    EXPECT_THAT(jumps, ElementsAre("crack", "split"));
    EXPECT_TRUE(Find("Split").ActiveSelf());
    EXPECT_EQ(Find("Stone").GetTransform().LocalScale(), Vector3::One);
}

class ShutterTest : public GimmickTest {
protected:
    // Sends the signal once, runs the steps and returns what the model shows, which is what the
    // player sees rather than the shutter's own flag.
    bool OpenAfter(Signal signal, int steps) {
        Get<StageGimmickShutter>("Shutter").OnSignalReceived(signal);
        Steps(steps);
        return Get<Animator>("Model").GetBool("State");
    }
};

TEST_F(ShutterTest, FollowsOnlyARequestThatOutlastsItsKeptTime) {
    LoadGimmick("Shutter", "StageGimmickShutter.openKeptTime: 1");
    EXPECT_TRUE(OpenAfter(Signal::Active, 2));
    EXPECT_THAT(Heard(), ElementsAre(SoundIndex::GIMMICK_SHUTTER_OPEN));
    EXPECT_TRUE(OpenAfter(Signal::Inactive, 40));
    EXPECT_TRUE(OpenAfter(Signal::Active, 1));
    // The active signal in between started the kept time anew. Counted from the first inactive
    // signal, these 80 steps would have closed the shutter.
    EXPECT_TRUE(OpenAfter(Signal::Inactive, 40));
    // Repeating the same request doesn't restart the time: 40 + 12 steps together exceed the kept
    // second.
    EXPECT_FALSE(OpenAfter(Signal::Inactive, 12));
    // The closing sound comes some time after the state changes, so it needs these further steps.
    Steps(35);
    EXPECT_THAT(Heard(), ElementsAre(SoundIndex::GIMMICK_SHUTTER_CLOSE));
}

TEST_F(ShutterTest, AnInvertedOneShowsItsInitialStateUntilTheFirstStep) {
    Load("objects: [{use: Gimmicks/Shutter, set: {StageGimmickShutter: {initialState: Active, openOnActive: false}}}]");
    // A frame of a millisecond is too short for a fixed step, so the model still shows the initial
    // state.
    Frames(1, 0.001);
    EXPECT_TRUE(Get<Animator>("Model").GetBool("State"));
    Steps();
    // Now the inversion applies: active closes this shutter, and inactive opens it.
    EXPECT_FALSE(Get<Animator>("Model").GetBool("State"));
    EXPECT_TRUE(OpenAfter(Signal::Inactive, 1));
}

TEST_F(ShutterTest, HearsASwitchThatIsActiveBeforeItsOwnFirstStep) {
    Load("objects: [use: Gimmicks/EnemySwitch, use: Gimmicks/Shutter]");
    // The switch may send its signal before the shutter has run a step; the shutter must not miss
    // it.
    Steps(2);
    EXPECT_TRUE(Get<StageGimmickShutter>("Shutter").isOpen);
}

TEST_F(ShutterTest, OpensThroughTheGatesOnceBothChannelsHaveBeenActive) {
    Load(R"(objects:
  - use: Gimmicks/Shutter
  - use: Gimmicks/AndGate
  - {use: Gimmicks/LatchGate, set: {SignalEventReceiver._channel: 4, SignalEventSender._channel: 2}}
  - {name: A, components: [SignalEventSender: {_channel: 4}]}
  - {name: B, components: [SignalEventSender: {_channel: 3}]})");
    Steps();
    Get<SignalEventSender>("A").TriggerSignal(Signal::Active);
    // The pulse ends at once, but the latch gate turns channel 4 into a lasting signal on channel
    // 2. The shutter stays shut until channel 3 is active as well.
    Get<SignalEventSender>("A").TriggerSignal(Signal::Inactive);
    Wait(1);
    EXPECT_FALSE(Get<StageGimmickShutter>("Shutter").isOpen);
    Get<SignalEventSender>("B").TriggerSignal(Signal::Active);
    Steps(2);
    EXPECT_TRUE(Get<StageGimmickShutter>("Shutter").isOpen);
}

}  // namespace
}  // namespace kelbot
