/*
 * Checks walking, jumping, wall contact, steering and flying, both through real input and by
 * calling the movement components directly. The parameterised tests feed touches or keys into the
 * input queue and watch the player in the playground; the others set up a plain character and read
 * its controller, body and movement state. Movement is applied in physics steps of 0.02 seconds
 * while input arrives by frame, so many tests depend on which of the two they advance.
 */
#include "character/character_test.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "character/movement/character_physics_2d_fly.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace kelbot {
namespace {

class MovementTest : public CharacterTest {
protected:
    void LoadWalker() {
        // The character starts slightly above the floor and gets 20 steps to settle, so that tests
        // begin grounded with their jumps restored.
        LoadYard("- {use: Character/Plain, position: [0, 0.02]}");
        Steps(20);
    }
    CharacterPhysics2DHorizontalMovement& Walk() { return Get<CharacterPhysics2DHorizontalMovement>("Plain"); }
    CharacterPhisics2DJump& Jump(std::string_view path = "Plain") { return Get<CharacterPhisics2DJump>(path); }
    VantorControllerPhysics2D& Controller() { return Get<VantorControllerPhysics2D>("Plain"); }
    MovementStates Movement() { return Get<Character>("Plain").MovementState.CurrentState(); }
    Vector2 OnScreen(std::string_view path) { return Get<RectTransform>(path).LocalToScreen({}); }
};

/// The parameter says whether to play by touch or by keys.
class PlayedMovementTest : public MovementTest, public testing::WithParamInterface<bool> {
protected:
    void HoldRight(bool held) {
        if (!GetParam()) return held ? InputFeed::PressKey(Key::D) : InputFeed::ReleaseKey(Key::D);
        if (!held) return InputFeed::ReleasePointer(0, {400, 200});
        InputFeed::PressPointer(0, {300, 200});
        // The drag counts from the point first pressed, so the press gets a frame of its own
        // before the pointer moves 100 pixels to the right.
        Frames();
        InputFeed::MovePointer(0, {400, 200});
    }
    /// Pressed and let go before any frame has run.
    void TapJump() {
        if (GetParam()) {
            // Pointer 1 is used because pointer 0 may still be holding the walk.
            InputFeed::PressPointer(1, OnScreen("btn_Jump"));
            InputFeed::ReleasePointer(1, OnScreen("btn_Jump"));
        } else {
            InputFeed::PressKey(Key::Space);
            InputFeed::ReleaseKey(Key::Space);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(TouchAndKeys, PlayedMovementTest, testing::Bool());

TEST_P(PlayedMovementTest, WalksAndStopsByFrictionWithinHalfAUnit) {
    LoadPlayground();
    HoldRight(true);
    Wait(1);
    EXPECT_GT(Where("Player").x, 0.5f);
    HoldRight(false);
    // The release must be taken in before the position is noted, or the measured glide would
    // include walking still driven by input.
    Frames();
    const float letGoAt = Body("Player").Position().x;
    Wait(1);
    EXPECT_NEAR(Body("Player").Velocity().x, 0, 0.001f);
    // The lower bound matters too: the player has to glide on a little rather than stop dead.
    EXPECT_THAT(Where("Player").x - letGoAt, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
}

TEST_P(PlayedMovementTest, JumpsToItsHeightWhileWalking) {
    LoadPlayground();
    const float floor = Where("Player").y;
    HoldRight(true);
    TapJump();
    float top = floor;
    for (int i = 0; i < 30; ++i) {
        Steps();
        // The peak is sampled after each step and can fall between two samples, hence the
        // tolerance of 5 percent below.
        top = std::max(top, Body("Player").Position().y);
    }
    EXPECT_NEAR(top - floor, 3.025f, 3.025f * 0.05f);
    // Jumping must not cost any walking speed.
    EXPECT_FLOAT_EQ(Body("Player").Velocity().x, 6);
}

TEST_P(PlayedMovementTest, NoJumpIsLostHoweverManyStepsAFrameHolds) {
    LoadPlayground();
    int jumps = 0;
    Jump("Player").onJumpHappened.Add([&] { ++jumps; });
    // These frames are shorter than a step, equal to one and as long as two. A tap could be lost
    // in a frame without a step or counted twice in a frame with two, so exactly one jump is
    // expected each time.
    for (const double frame : {0.001, 0.02, 0.04}) {
        jumps = 0;
        TapJump();
        Frames(3, frame);
        Steps(5);
        EXPECT_EQ(jumps, 1) << frame;
        EXPECT_GT(Where("Player").y, 0.8f) << frame;
        // The player has to land again before the next round taps.
        Wait(1.5);
    }
}

TEST_F(MovementTest, JumpsRunOutInTheAirAndComeBackOnLanding) {
    LoadWalker();
    for (int i = 0; i < 3; ++i) {
        Jump().JumpStart();
        EXPECT_TRUE(Jump().JumpHappenedThisFrame());
        // Three steps lift the character off the floor, so the second and third jumps are made in
        // the air and the fourth finds none left.
        Steps(3);
    }
    Jump().JumpStart();
    EXPECT_FALSE(Jump().JumpHappenedThisFrame());

    while (!Controller().State.JustGotGrounded) Steps();
    // Landing is reported for a single step, in which the state is HitTheGround and the jumps are
    // refilled; the next step already reads Idle.
    EXPECT_EQ(Movement(), MovementStates::HitTheGround);
    EXPECT_EQ(Jump().NumberOfJumpsLeft, 3);
    Steps();
    EXPECT_FALSE(Controller().State.JustGotGrounded);
    EXPECT_EQ(Movement(), MovementStates::Idle);
}

TEST_F(MovementTest, RestrictionsDecideAJumpAfterAFall) {
    // Each case is tried 5 steps, or 0.1 seconds, into a fall. A ground-only jump is refused with
    // no window and all 3 jumps left, but allowed within a window of 0.5 seconds or once a jump
    // has been used. CanJumpAnywhere still needs a jump left, whereas the last kind ignores the
    // count.
    const struct {
        JumpBehavior restriction;
        float window;
        int left;
        bool jumps;
    } cases[] = {
        {JumpBehavior::CanJumpOnGround, 0, 3, false}, {JumpBehavior::CanJumpOnGround, 0.5f, 3, true},
        {JumpBehavior::CanJumpOnGround, 0, 2, true},  {JumpBehavior::CanJumpAnywhere, 0, 0, false},
        {JumpBehavior::CantJump, 0, 3, false},        {JumpBehavior::CanJumpAnywhereAnyNumberOfTimes, 0, 0, true},
    };
    for (const auto& test : cases) {
        LoadWalker();
        MoveTo("Plain", {0, 5});
        Steps(5);
        ASSERT_EQ(Movement(), MovementStates::Falling);
        Jump().JumpRestrictions = test.restriction;
        Jump().JumpTimeWindow = test.window;
        Jump().SetNumberOfJumpsLeft(test.left);
        Jump().JumpStart();
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(Jump().JumpHappenedThisFrame(), test.jumps) << &test - cases;
    }
}

TEST_F(MovementTest, InputSetsTheSpeedInTheAir) {
    // No input keeps the speed of 4, while a tiny input of 0.05 brings it to 0. An input of -0.5
    // gives half the walking speed of 6, and with instant acceleration 0.5 already gives all of
    // it.
    const struct {
        float input;
        bool instant;
        float speed;
    } cases[] = {{0, false, 4}, {0.05f, false, 0}, {-0.5f, false, -3}, {0.5f, true, 6}};
    for (const auto& test : cases) {
        LoadYard("- {use: Character/Plain, position: [0, 9]}");
        Body("Plain").SetVelocity({4, 0});
        Walk().InstantAcceleration = test.instant;
        Walk().SetHorizontalMove(test.input);
        Steps(5);
        EXPECT_FLOAT_EQ(Body("Plain").Velocity().x, test.speed) << test.input;
        EXPECT_EQ(Get<Character>("Plain").IsFacingRight(), test.speed >= 0) << test.input;
    }
}

TEST_F(MovementTest, FeelsAWallAndSlidesDownIt) {
    LoadYard("- {use: Character/Plain, position: [11.5, 3]}");
    Walk().SetHorizontalMove(1);
    Wait(1);
    EXPECT_TRUE(Controller().State.IsCollidingRight);
    EXPECT_FALSE(Controller().State.IsCollidingLeft);
    // Pushing against the wall must not hold the character up.
    EXPECT_TRUE(Controller().State.IsGrounded());
}

TEST_F(MovementTest, TheControllerSteersAlongTheBodysAxesAndTurnsTheShortWay) {
    LoadYard(
        "- {use: Character/Plain, position: [0, 9], rotation: 90, set: {Rigidbody2D: {gravityScale: 0, constraints: "
        "None}}}");
    Controller().AddRelacitveVelocityTargetTo({10, 0}, 2);
    // At 90 degrees the body's own x axis points up, so the change of at most 2 towards 10 appears
    // as world y.
    EXPECT_THAT(Controller().GetVelocity(), IsNear(0, 2));
    EXPECT_EQ(Controller().GetColliders().size(), 5);

    Body("Plain").SetRotation(170);
    // The target -150 is the same as 210, which is 40 ahead of 170. With a limit of 30 the body
    // reaches 200; the long way would take it to 140.
    Controller().MoveRotationTargetTo(-150, 30);
    Steps();
    EXPECT_NEAR(Math::DeltaAngle(Controller().GetRotation(), 200), 0, 0.1f);
}

TEST_F(MovementTest, AFlyerReachesItsClampedInputAxisByAxis) {
    LoadYard(R"(
- name: Flyer
  position: [0, 5]
  components:
    - Rigidbody2D: {gravityScale: 0}
    - CharacterPhysics2DFly: {_cachedRigidbody2D: ., speed: [2, 4], acceration: [.inf, 10]})");
    CharacterPhysics2DFly& fly = Get<CharacterPhysics2DFly>("Flyer");
    fly.SetInput({3, -0.5f});
    Steps(2);
    // The x input is clamped from 3 to 1 and reaches 1 * 2 = 2 at once. The y axis heads for -0.5
    // * 4 = -2 but gains only 10 * 0.02 per step, giving -0.4 after two.
    EXPECT_THAT(Body("Flyer").Velocity(), IsNear(2, -0.4f));

    fly._cachedRigidbody2D = nullptr;
    // The expected error is registered before the step that raises it.
    ExpectError("_cachedRigidbody2D");
    Steps();
}

}  // namespace
}  // namespace kelbot
