/*
 * Loads small scenes, runs them by physics steps or frames and checks how a weight plate, a
 * pinwheel and a wind zone turn mass, shots and distance into signals, spin and speed. The
 * fixtures build their scenes through Load and offer helpers that apply one measured stimulus,
 * whose effect the tests then read from the components. Fifty physics steps make one second, so
 * the step counts stand for times. The later tests load whole gimmicks, in which a pinwheel drives
 * a rail car and wind rocks one.
 */
#include "character/character_test.hpp"
#include "engine/animation/animator.hpp"
#include "stage/gimmicks/forces/fan.hpp"
#include "stage/gimmicks/forces/weight_switch.hpp"
#include "stage/gimmicks/forces/windfan_effector_2d.hpp"
#include "stage/gimmicks/platforms/rail_platform.hpp"
#include "stage/gimmicks/presentations.hpp"
#include "stage/signals/signal_event_manager.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class WeightSwitchTest : public CharacterTest {
protected:
    /// With a load of 10 at rest on a plate that 30 presses.
    void LoadSwitch(const std::string& hysteresis) {
        Load("objects:\n"
             "  - {use: Gimmicks/WeightSwitch, position: [0, 0.5], set: {Plate/WeightSwitch: {switchWeight: 30, "
             "hysteresisToActive: " + hysteresis + ", hysteresisToInactive: " + hysteresis + "}}}\n"
             "  - {name: Load, position: [0, 0.73], components: [Rigidbody2D: {mass: 10}, BoxCollider2D]}");
        // Added after Load, so the list holds only what the plate sends from here on. The second
        // that follows lets the load come to rest.
        Get<WeightSwitch>("Plate").onTriggerSignal.Add([this](Signal signal) { sent.push_back(signal); });
        Steps(50);
    }

    void Hold(float mass, int steps) {
        // Changing the mass in place keeps the body on the plate, so that only the weight varies
        // and no new landing disturbs the timing.
        Body("Load").SetMass(mass);
        Steps(steps);
    }

    std::vector<Signal> sent;
};

TEST_F(WeightSwitchTest, WeighsItsLoadAndFollowsOnlyAChangeThatLasts) {
    LoadSwitch("0.5");
    EXPECT_NEAR(Get<WeightSwitch>("Plate").currentWeight, 10, 0.5f);
    // 15 steps are 0.3 s, shorter than the hysteresis of 0.5 s, and the 30 light steps after them
    // must bring no late signal. The 60 steps (1.2 s) and 35 steps (0.7 s) further down both
    // outlast it.
    Hold(60, 15);
    Hold(10, 30);
    EXPECT_TRUE(sent.empty());

    Hold(60, 60);
    EXPECT_THAT(sent, ElementsAre(Signal::Active));
    EXPECT_EQ(SignalEventManager::Instance()->GetSignal(1), Signal::Active);
    EXPECT_TRUE(Get<Animator>("WeightSwitch").GetBool("State"));
    EXPECT_THAT(Where("Plate"), IsNear(0, 0, 0.03f));

    Hold(10, 35);
    EXPECT_THAT(sent, ElementsAre(Signal::Active, Signal::Inactive));
    EXPECT_FALSE(Get<Animator>("WeightSwitch").GetBool("State"));
}

TEST_F(WeightSwitchTest, ANegativeHysteresisCountsAsNone) {
    LoadSwitch("-1");
    EXPECT_TRUE(sent.empty());
    // Three steps are 0.06 s, so the signal can come this early only if the plate does not wait.
    Hold(100, 3);
    EXPECT_THAT(sent, ElementsAre(Signal::Active));
}

class FanTest : public CharacterTest {
protected:
    FanTest() {
        AddFile("Shot.template.yaml", "{layer: PlayerProjectiles, components: [Rigidbody2D: {gravityScale: 0}, "
                                      "CircleCollider2D: {radius: 0.2, isTrigger: true}]}");
    }

    /// Fires that many shots of that name, one after another, from 2 to the left of the point, at 14 a second.
    void Fire(const std::string& name, int shots, Vector2 at) {
        for (int i = 0; i < shots; ++i) {
            SceneObject& shot = Instantiate(*Resources::LoadTemplate("Shot"), at + Vector2(-2, 0), Quaternion());
            shot.SetName(name);
            shot.RequireComponent<Rigidbody2D>().SetVelocity({14, 0});
            // At 14 a second, 15 steps carry a shot 14 * 0.3 = 4.2, from 2 before the point to 2.2
            // beyond it, so it has passed before the next one starts.
            Steps(15);
        }
    }
};

TEST_F(FanTest, OnlyBreezeShotsSpinItAndItRunsDown) {
    // With m_Timer at 0 the power does not fall between the shots, which is why exact sums can be
    // expected.
    Load("objects: [{use: Gimmicks/Fan, set: {Pinwheel/Fan.m_Timer: 0}}]");
    Fan& fan = Get<Fan>("Pinwheel");
    const auto fire = [&](const std::string& name, int shots) {
        Fire(name, shots, {0, 1});
        return fan.CurrentRotationPower();
    };
    EXPECT_EQ(fire("Shot", 1), 0);
    // A suffix after the name does no harm, and two hits give 20. Four more at 10 each would make
    // 60, so the 45 that follows shows an upper limit.
    EXPECT_EQ(fire("BreezeShotPush (copy)", 2), 20);
    EXPECT_EQ(fire("BreezeShotPush", 4), 45);

    fan.m_Timer = 0.05f;
    fan.SetCurrentRotationPower(10);
    const float before = fan.GetTransform().LocalEulerAngles().z;
    Frames(1);
    // The power is the turn in degrees of one frame, and DeltaAngle keeps the difference right
    // where the angle wraps. Some power is left after 58 frames in all, and after 59 it is exactly
    // 0 instead of shrinking for ever.
    EXPECT_NEAR(Math::DeltaAngle(before, fan.GetTransform().LocalEulerAngles().z), 10, 0.01f);
    Frames(57);
    EXPECT_GT(fan.CurrentRotationPower(), 0);
    Frames(1);
    EXPECT_EQ(fan.CurrentRotationPower(), 0);
}

TEST_F(FanTest, ShotsAtThePinwheelOfARailCarSendItAlongUntilItRunsDown) {
    Load("objects: [{use: Gimmicks/FanRailPlatform}]");
    auto& car = Get<RailPlatform>("Car");
    Steps(5);
    // The target is evaluated once, before the first shot, so all three fly at the place where the
    // pinwheel stood while the car was still at rest.
    Fire("BreezeShotPush", 3, Where("Pinwheel"));
    EXPECT_GT(Get<Fan>("Pinwheel").CurrentRotationPower(), 10);
    EXPECT_GT(car.speed, 0);

    Wait(4);
    EXPECT_EQ(Get<Fan>("Pinwheel").CurrentRotationPower(), 0);
    EXPECT_EQ(car.speed, 0);
    // Progress is a share of the rail, which is 8 long from x = 0, so the car must stand at
    // progress * 8. The extra second then shows that it does not creep on.
    const float reached = car.targetProgress;
    EXPECT_GT(reached, 0.1f);
    EXPECT_NEAR(Where("Car").x, reached * 8, 0.05f);
    Wait(1);
    EXPECT_EQ(car.targetProgress, reached);
}

class WindTest : public CharacterTest {
protected:
    /// A weightless body of two colliders, which stays at (3, 4), in a wind whose source box is 4 x 8.
    void LoadWind(const std::string& fields, const std::string& rotation = "0") {
        Load("objects:\n"
             "  - {name: Source, components: [Rigidbody2D: {bodyType: Static}, BoxCollider2D: {size: [4, 8], "
             "offset: [1, 0], isTrigger: true}], layer: NoCollision}\n"
             "  - {name: Wind, layer: Wind, rotation: " + rotation + ", components: [CircleCollider2D: {radius: 20, "
             "isTrigger: true}, WindfanEffector2D: {sourceCollider2D: Source, sourceRigidbody2D: Source, " + fields +
             "}]}\n"
             "  - {name: Leaf, layer: Player, position: [3, 4], components: [Rigidbody2D: {gravityScale: 0}, "
             "BoxCollider2D, CircleCollider2D]}");
        Steps();
    }

    Vector2 PushOfOneStep() {
        // LoadWind has already run a step, so place and speed are set back first. The speed read
        // afterwards is the gain of exactly one step.
        Body("Leaf").SetPosition({3, 4});
        Body("Leaf").SetVelocity({});
        Steps();
        return Body("Leaf").Velocity();
    }
};

TEST_F(WindTest, WeakensWithTheDistanceFromItsSource) {
    // The body at (3, 4) is 5 from the origin, so InverseLinear gives 1/5. InverseSquared with a
    // scale of 2.5 gives (2.5/5)^2 = 0.25, while a scale of 9 would give 3.24 and is held at 1. A
    // horizontal source counts only the height, 1/4, and a vertical one only the width, 1/3. In
    // the last case the anchor picks the box point (1 + 4 * 0.5, 8 * 0.25) = (3, 2), which is 2
    // away: 1/2.
    const std::pair<std::string, float> cases[] = {
        {"forceMode: Constant}", 1},
        {"forceMode: InverseLinear}", 0.2f},
        {"forceMode: InverseLinear, forceSource: Rigidbody, forceTarget: Rigidbody}", 0.2f},
        {"forceMode: InverseSquared, distanceScale: 2.5}", 0.25f},
        {"forceMode: InverseSquared, distanceScale: 9}", 1},
        {"forceMode: InverseLinear, forceSourceShape: Horizontal}", 0.25f},
        {"forceMode: InverseLinear, forceSourceShape: Vertical}", 1 / 3.f},
        {"forceMode: InverseLinear}, sourceBoxCollider2D: Source, anchor: [0.5, 0.25]", 0.5f},
    };
    for (const auto& [fields, strength] : cases) {
        // A change of 999 a second allows 19.98 in one step, so the target of 2 is reached at once
        // and only the strength scales it. The settings brace stays open here and each case closes
        // it, which lets the last one add fields of the effector itself.
        LoadWind("settings: {speedTarget: 2, speedChange: 999, " + fields);
        EXPECT_THAT(PushOfOneStep(), IsNear(0, 2 * strength)) << fields;
    }
}

TEST_F(WindTest, PushesEachAcceptedBodyOnceAStepInItsOwnDirection) {
    // 50 a second is 1 in a step, well below the target of 9, so a push for each of the two
    // colliders would show as 2. Turning the wind by -90 makes its upward push point along +x.
    LoadWind("settings: {speedTarget: 9, speedChange: 50}", "-90");
    EXPECT_THAT(PushOfOneStep(), IsNear(1, 0));
    Get<WindfanEffector2D>("Wind").preFilter = [](const Collider2D&) { return false; };
    EXPECT_THAT(PushOfOneStep(), IsNear(0, 0));
}

TEST_F(WindTest, ABrokenBlowerHasNoAirUntilItIsMended) {
    Load("objects: [{use: Gimmicks/Wind, set: {StageGimmickFan._defaultIsBroken: true}}]");
    Frames(2);
    EXPECT_FALSE(Find("Air").ActiveSelf());
    Get<StageGimmickFan>("Wind").SetBroken(false);
    Frames(2);
    EXPECT_TRUE(Find("Air").ActiveSelf());
}

TEST_F(WindTest, ARailCarSwingsWhenBumpedAndWhileItsRiderIsInTheWind) {
    Load("objects:\n  - use: Gimmicks/Parts/Railway\n"
         "  - {use: Gimmicks/Wind, position: [0, 1.5], active: false, set: {Air/WindfanEffector2D.settings.speedChange: 1}}\n"
         "  - {name: Rider, layer: Player, position: [-0.5, 2], components: [Rigidbody2D, BoxCollider2D]}");
    const Animator& car = Get<Animator>("Car");
    Body("Rider").SetVelocity({1, -4});
    Wait(0.6);
    // The wind is still inactive, so the landing alone causes this single swing on its own layer
    // and must leave the loop flag down.
    EXPECT_TRUE(car.CurrentState(StageGimmickRailPlatform::SWING_ONCE_LAYER_INDEX).IsName("right"));
    EXPECT_FALSE(car.GetBool("SwingLoop"));
    for (const bool blowing : {true, false}) {
        Find("Wind").SetActive(blowing);
        Steps(4);
        EXPECT_EQ(car.GetBool("SwingLoop"), blowing);
    }
}

}  // namespace
}  // namespace kelbot
