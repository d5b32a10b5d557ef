/*
 * Plays the hero through fingers on the on-screen sticks and buttons and measures how far he runs,
 * how high he jumps and how he lifts and throws the robot. Walk and LiftAndAim leave their fingers
 * down, so a test can run, aim and tap at the same time until it calls Release or Throw. Throw
 * needs a robot already in hand, and FetchRobot has to bring it back before the next lift.
 */
#include "core/save/kelbot_save.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/hero_test.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"
#include "player/robot/character_kelbot_pickable.hpp"

namespace kelbot {
namespace {

using PickState = CharacterDodazPicker::PickState;

/// Plays the hero with three fingers.
class HeroTouchTest : public HeroTest {
protected:
    // The values serve as pointer ids, so each finger needs its own for walking, tapping and
    // aiming to overlap.
    enum Finger { WalkFinger, JumpFinger, ThrowFinger };

    Vector2 OnScreen(std::string_view path) { return Get<RectTransform>(path).LocalToScreen({}); }
    CharacterDodazPicker& Picker() { return *Hero().picker; }
    bool Is(PickState state) { return Picker().pickStateMachine.IsState(state); }

    void Tap(std::string_view button) {
        InputFeed::PressPointer(JumpFinger, OnScreen(button));
        // A frame runs with the finger down, so press and release do not fall into the same one.
        Frames();
        Release(JumpFinger);
    }

    /// Puts the finger on the stick and pushes it all the way.
    void Hold(Finger finger, std::string_view stick, Vector2 direction) {
        const Vector2 centre = OnScreen(stick);
        InputFeed::PressPointer(finger, centre);
        Frames();
        // The direction is not normalised: (-1, -1) moves the finger 120 along each axis, about
        // 170 in all. Zero leaves it at the centre, which still lifts but gives no aim.
        InputFeed::MovePointer(finger, centre + direction * 120);
        Frames();
    }
    void Walk(Vector2 direction) { Hold(WalkFinger, "JoystickBase", direction); }
    void LiftAndAim(Vector2 direction) {
        Hold(ThrowFinger, "RightJoystickBase", direction);
        // Gives the lift time to finish, so where lifting is allowed the robot is in hand on
        // return.
        Wait(0.6);
    }
    void Release(Finger finger) {
        InputFeed::ReleasePointer(finger, {});
        Frames();
    }

    Vector2 Throw() {
        Release(ThrowFinger);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed wait the velocity is still returned.
        EXPECT_TRUE(Until([&] { return Robot().PickableIsThrown(); }, 0.5));
        return Body("Davoz").Velocity();
    }

    /// Brings the robot back beside the hero, on its wheels.
    void FetchRobot() {
        Robot().morphBall->StartMorphWalker();
        MoveTo("Davoz", Where("Dodaz") + Vector2(-1, 0.5f));
        // Moving the robot does not take away the speed of the throw, which would carry it off
        // again.
        Body("Davoz").SetVelocity({});
        Wait(1);
    }
};

// Turns a left edge and a height above the ground into the centre that the collider is placed by.
// Block(-3, 4, 3) gives position (-1, 1.5) and size 4 by 3, so it spans x from -3 to 1 with its
// top at 3.
std::string Block(float left, float width, float height) {
    return fmt::format(
        "  - {{layer: Platforms, position: [{}, {}], components: [BoxCollider2D: {{size: [{}, {}]}}]}}\n",
        left + width / 2, height / 2, width, height);
}

// Stages are designed to these figures: see docs/content/reach.md.
TEST_F(HeroTouchTest, RunsStopsAndJumpsAsFarAsStagesExpect) {
    LoadHero();
    MoveTo("Dodaz", {-11, 0});
    Walk(Vector2::Right);
    Wait(0.4);
    EXPECT_NEAR(Body("Dodaz").Velocity().x, 6.85f, 0.1f);

    const float takeOff = Where("Dodaz").x;
    Tap("btn_Jump");
    float apex = 0;
    ASSERT_TRUE(Until([&] {
        apex = std::max(apex, Where("Dodaz").y);
        // At take-off he is still below 0.05, so the landing counts only after the apex has passed
        // 1.
        return apex > 1 && Where("Dodaz").y < 0.05f;
    }));
    EXPECT_NEAR(apex, 3.35f, 0.05f);
    // At 6.85 units a second, 7.2 units mean about 1.05 s in the air.
    EXPECT_NEAR(Where("Dodaz").x - takeOff, 7.2f, 0.25f);

    // The first round lets go on the ground, the second 0.1 s into a jump. Both must stop within
    // the same distance, and the wait of 1.2 s outlasts the jump.
    for (const bool jumping : {false, true}) {
        Wait(0.3);
        if (jumping) Tap("btn_Jump");
        Wait(0.1);
        const float letGo = Where("Dodaz").x;
        Release(WalkFinger);
        Wait(1.2);
        EXPECT_NEAR(Where("Dodaz").x - letGo, 0.5f, 0.35f) << "jumping: " << jumping;
        Walk(Vector2::Right);
    }
}

TEST_F(HeroTouchTest, ClimbsThreeTilesButNotFourAndDoesNotClingToTheWall) {
    // The step spans x from -3 to 1 with its top at 3, and the wall behind it rises to 7, four
    // above the step. The first jump gains the step and the second fails at the wall, so both end
    // in the same place against it.
    LoadHero(Block(-3, 4, 3) + Block(1, 4, 7));
    Walk(Vector2::Right);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Wait(0.5);
        Tap("btn_Jump");
        Wait(0.2);
        Tap("btn_Jump");  // There is no second jump.
        Wait(0.9);
        EXPECT_THAT(Where("Dodaz"), IsNear(0.63f, 3, 0.05f));
    }
}

TEST_F(HeroTouchTest, RunsUpSlopesAndStandsOnGentleOnes) {
    LoadHero("  - {name: Ramp, layer: Platforms, components: [BoxCollider2D: {size: [30, 1], offset: [14, -0.5]}]}\n");
    // Going from steep to gentle leaves the ramp at 15 degrees, the slope on which he must then
    // rest without sliding.
    for (const float degrees : {45.f, 30.f, 20.f, 15.f}) {
        MoveTo("Dodaz", {-2, 0});
        Find("Ramp").GetTransform().SetEulerAngles({0, 0, degrees});
        Walk(Vector2::Right);
        Wait(1.5);
        EXPECT_GT(Where("Dodaz").x, 3) << degrees << " degrees";
        Release(WalkFinger);
    }
    Wait(0.5);
    const Vector2 rest = Where("Dodaz");
    Wait(1);
    EXPECT_THAT(Where("Dodaz"), IsNear(rest.x, rest.y, 0.01f));
}

TEST_F(HeroTouchTest, ThrowsAgainstTheStickOrAlongItByThrowType) {
    struct Case {
        int throwType;
        Vector2 stick;
        Vector2 flight;
    };
    LoadHero();
    // Type 0 throws against the stick, so (-1, -1) becomes (1, 1), and type 1 throws along it.
    // With the stick centred the robot flies right, though an earlier case aimed left.
    for (const auto& [throwType, stick, flight] :
         {Case{0, {-1, -1}, {1, 1}}, Case{1, {-1, 1}, {-1, 1}}, Case{0, {0, -1}, {0, 1}}, Case{1, {0, 0}, {1, 0}}}) {
        KelbotSave::Instance()->SystemData().SetThrowType(throwType);
        LiftAndAim(stick);
        ASSERT_TRUE(Is(PickState::Lifting));
        const Vector2 direction = flight.Normalized();
        EXPECT_THAT(Picker().throwingGuideline->Up().XY(), IsNear(direction.x, direction.y, 0.01f));
        // Dividing by the power checks speed as well as direction: the result has length 1 only if
        // the robot leaves at exactly that power.
        EXPECT_THAT(Throw() / Picker().throwingPower, IsNear(direction.x, direction.y, 0.01f));
        EXPECT_TRUE(Robot().morphBall->IsStatePowerLaserBall());
        EXPECT_FALSE(Picker().throwingGuideline->GetObject().ActiveSelf());
        FetchRobot();
        EXPECT_TRUE(Is(PickState::FreeHand));
    }
}

TEST_F(HeroTouchTest, KeepsHoldOfTheRobotThroughRunningJumpingTurningAndWalls) {
    // The wall begins at x = 2, six units from his start, and is too high to jump. The 1.4 s run
    // therefore presses him and the robot he holds against it.
    LoadHero(Block(2, 1, 8));
    LiftAndAim(Vector2::Zero);
    for (const Vector2 direction : {Vector2::Right, Vector2::Left}) {
        Walk(direction);
        Tap("btn_Jump");
        Wait(1.4);
        Release(WalkFinger);
        EXPECT_TRUE(Is(PickState::Lifting));
    }
    Wait(0.5);
    EXPECT_LT(Throw().x, -18) << "with no aim it flies the way he last walked";
}

TEST_F(HeroTouchTest, LiftsOnlyWithinReachInARunningStageAndAfterTheInterval) {
    LoadHero();
    Picker().catchableDistance = 1;
    EXPECT_FALSE(Picker().canPick());
    Picker().catchableDistance = 3;
    Get<GameMainUI>("Display").SetUpdateFlag(false);
    EXPECT_FALSE(Picker().canPick());
    Get<GameMainUI>("Display").SetUpdateFlag(true);

    Picker().pickupIntervalTime = 3;
    Tap("btn_Action");
    ASSERT_TRUE(Until([&] { return Robot().PickableIsThrown(); }, 0.5)) << "the button throws as the lift ends";
    FetchRobot();
    LiftAndAim(Vector2::Zero);
    // Fetching and aiming take 1.6 s of the interval of 3, so he has to wait. Two seconds more go
    // past it, and as the finger is still down the lift starts without a new press.
    EXPECT_TRUE(Is(PickState::FreeHand));
    Wait(2);
    EXPECT_TRUE(Is(PickState::Lifting));

    // Losing the display stops new lifts, but the robot already in hand can still be thrown.
    DestroyImmediate(Find("Display"));
    EXPECT_FALSE(Picker().canPick());
    EXPECT_GT(Throw().x, 18);
}

TEST_F(HeroTouchTest, DropsARobotThatIsTornAwayAndWaitsOutAHit) {
    LoadHero();
    LiftAndAim(Vector2::Zero);
    Hero().health->Damage(1, nullptr, 0, 0);
    Frames(3);
    MoveTo("Davoz", {10, 1});
    // With no spring to pull it back, the robot stays out of reach and the hold has to break.
    Robot().pickable->springStrength = 0;
    Steps(4);
    EXPECT_TRUE(Is(PickState::DropDown));
    EXPECT_TRUE(Robot().PickableIsNone());

    Wait(0.8);
    EXPECT_TRUE(Is(PickState::FreeHand));
    EXPECT_TRUE(Hero().cachedAnimator->CurrentState().IsName("idle"));
}

TEST_F(HeroTouchTest, PutsTheRobotDownOnRequestAndOutlivesItsDestruction) {
    LoadHero();
    LiftAndAim(Vector2::Zero);
    // The finger is still on the stick, so without this interval he would lift the robot again at
    // once. When it runs out he does, which the wait below relies on.
    Picker().pickupIntervalRemain = 0.5f;
    Picker().doUnpick = true;
    Steps(3);
    EXPECT_TRUE(Is(PickState::FreeHand));
    EXPECT_TRUE(Robot().PickableIsNone());

    ASSERT_TRUE(Until([&] { return Is(PickState::Lifting); }));
    // A stopped stage allows no lift. With the finger still down, he could otherwise pick up a
    // replacement robot.
    Get<GameMainUI>("Display").SetUpdateFlag(false);
    DestroyImmediate(Robot().GetObject());
    Steps(3);
    EXPECT_TRUE(Is(PickState::FreeHand));
}

}  // namespace
}  // namespace kelbot
