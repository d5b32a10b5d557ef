/*
 * Checks the robot himself: his registration, settings, health events, skills, animator and the
 * states of his ball form. The tests stop his behaviour tree first, so that nothing but the test
 * gives him orders. The ball tests throw him in the power laser state and follow the states by
 * polling with a time limit: a flight turns into a roll on contact, a finished roll into a warp to
 * the hero, and the warp into walking. Positions are measured from the level stretch on which he
 * starts.
 */
#include "player/robot_test.hpp"

#include "character/balloon/hukidasi.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/robot/character_animator_kelbot.hpp"
#include "player/robot/kelbot_settings.hpp"

namespace kelbot {
namespace {

TEST_F(RobotTest, AHostileTwinIsRegisteredApartAndNeedsNoOwner) {
    LoadMindless("  - {use: Characters/Davoz, name: Twin, position: [70, 0.5], set: {CharacterKelbot.isHostile: true}}");
    auto& twin = Get<CharacterKelbot>("Twin");
    EXPECT_EQ(CharacterKelbot::Davoz(), &Robot());
    EXPECT_EQ(CharacterKelbot::DarkDavoz(), &twin);

    // A warp normally ends at the hero. The hostile twin has nobody to return to, so it must be
    // walking again within two steps and at the same place.
    twin.morphBall->StartMorphWarpBall();
    Steps(2);
    EXPECT_TRUE(twin.morphBall->IsStateWalker());
    EXPECT_NEAR(Where("Twin").x, 70, 0.01f);

    twin.SetEnabled(false);
    EXPECT_EQ(CharacterKelbot::DarkDavoz(), nullptr);
    EXPECT_EQ(CharacterKelbot::Davoz(), &Robot());
}

TEST_F(RobotTest, EditedSettingsApplyButTheWalkWaitsForItsNextPreset) {
    LoadMindless();
    const float speedBefore = Robot().horizontalMovement->MovementSpeed();
    Robot().settings->mass = 50;
    Robot().settings->sweepWalkSpeed = 2;

    // Validating an unrelated settings object must leave this robot's mass at 25; only his own
    // settings reach his body.
    KelbotSettings().OnValidate();
    EXPECT_EQ(Body("Davoz").Mass(), 25);

    Robot().settings->OnValidate();
    EXPECT_EQ(Body("Davoz").Mass(), 50);
    // The new mass applies at once, but the walking speed is copied only when a speed preset is
    // chosen, so it stays until the call below.
    EXPECT_EQ(Robot().horizontalMovement->MovementSpeed(), speedBefore);
    Robot().ChangeHorizontalMoveSpeed(CharacterKelbot::HorizontalMoveSpeedType::Sweep);
    EXPECT_EQ(Robot().horizontalMovement->MovementSpeed(), 2);
}

TEST_F(RobotTest, RaisesHisHealthsEventsOnTheBlackboardAndCheersAtTheGoal) {
    LoadMindless();
    // One blow of 5000 raises both the hit and the death event, and the revival adds the third.
    Get<Health>("Davoz").Damage(5000, nullptr, 0, 0, false);
    Get<Health>("Davoz").Revive();
    for (const char* flag : {"OnHitEvent", "OnDeathEvent", "OnReviveEvent"}) {
        EXPECT_TRUE(Get<Blackboard>("Davoz").GetValue<bool>(flag)) << flag;
    }

    // Event names are matched with their case, so this one must do nothing.
    KelbotGameEvent::Trigger("goal");
    EXPECT_EQ(Robot().Hukidasi()->m_Icon, Hukidasi::Icon::None);
    KelbotGameEvent::Trigger("Goal");
    Wait(4);
    EXPECT_EQ(Robot().Hukidasi()->m_Icon, Hukidasi::Icon::Goal);
    // The icon is still up 4 seconds after the event and gone by 5.2.
    Wait(1.2);
    EXPECT_EQ(Robot().Hukidasi()->m_Icon, Hukidasi::Icon::None);
}

TEST_F(RobotTest, TheShockwaveHurtsWhatItReachesOnceAndGoes) {
    LoadMindless(Target("Near", {Plain + 2, 2}) + Target("Far", {Plain + 5, 2}));
    Robot().BeginShockwave();
    Wait(1);
    // A single hit takes 10. A ring that hurt again while it spread over the target would leave 80
    // or less.
    EXPECT_EQ(Get<Health>("Near").CurrentHealth, 90);
    EXPECT_EQ(Get<Health>("Far").CurrentHealth, 100);
    EXPECT_FALSE(Robot().shockwaveRing->GetObject().ActiveSelf());
}

TEST_F(RobotTest, SkillEffectsSitOnHimAndEndByThemselves) {
    LoadMindless();
    const auto shownEffects = [&] {
        return std::ranges::count_if(Find("Upright").Children(), [](const SceneObject* child) {
            return child->ActiveSelf() && child->Name().starts_with("Davoz");
        });
    };
    // The second round shows that effects which ended can be shown again and don't pile up: the
    // count is still exactly two.
    for (int round = 0; round < 2; ++round) {
        Robot().BeginInvulnerable();
        Robot().BeginSuperSweep();
        Wait(2);
        EXPECT_EQ(shownEffects(), 2);
        Wait(8.5);
        EXPECT_EQ(shownEffects(), 0);
    }
}

TEST_F(RobotTest, OverlappingOrInterruptedSuperSweepsLeaveTheVacuumAsItWas) {
    LoadMindless();
    const CharacterKelbotSweeping& vacuum = *Robot().sweeping;
    const auto expectPlain = [&] {
        EXPECT_EQ(vacuum.sweepAreaRoot->LocalScale(), Vector3::One);
        EXPECT_EQ(vacuum.sweepAreaRoot->LocalEulerAngles(), Vector3::Zero);
        EXPECT_FALSE(vacuum.ignoreWall);
        EXPECT_EQ(vacuum.dustSweepPerSecond, Robot().settings->dustSweepPerSecond);
    };

    Robot().BeginSuperSweep();
    Wait(1);
    // The sweep area turns during the skill, by about 120 degrees in its first second.
    EXPECT_NEAR(vacuum.sweepAreaRoot->LocalEulerAngles().z, 120, 4);
    Robot().BeginSuperSweep();
    Wait(1);
    // The second sweep began while the first still held its bonus. The scale must be the bonus
    // once, not multiplied by itself, so the plain values can't be read afresh from a vacuum that
    // is already altered.
    EXPECT_EQ(vacuum.sweepAreaRoot->LocalScale(), Vector3::One * Robot().superSweepRangeBonusScale);
    EXPECT_TRUE(vacuum.ignoreWall && vacuum.AbilityPermitted);
    EXPECT_EQ(vacuum.dustSweepPerSecond, 128);
    // The second sweep has now run for 3.2 seconds, and both are over.
    Wait(2.2);
    expectPlain();

    Robot().BeginSuperSweep();
    Wait(1);
    // Deactivating him cuts the skill short. The plain values must be back at once, since no time
    // passes before the check.
    Find("Davoz").SetActive(false);
    expectPlain();
}

TEST_F(RobotTest, TheAnimatorAnswersForItsFaceLayer) {
    LoadMindless();
    auto& animator = Get<CharacterAnimatorKelbot>("Davoz");
    animator.PlayTurn(Face::Left);
    animator.PlayMoveHorizontal(-3);
    animator.UpdateAnimator();
    EXPECT_TRUE(animator.animator->CurrentState().IsName("move_left"));
    // During the turn he counts as turning to the left but not yet as facing it, so code that
    // needs the finished turn has to ask IsFacingTo.
    EXPECT_TRUE(animator.IsTurning() && animator.IsTurningTo(Face::Left) && animator.IsFacingOrTurningTo(Face::Left));
    EXPECT_FALSE(animator.IsFacingTo(Face::Left) || animator.IsFacingOrTurningTo(Face::Right));
    Wait(0.3);
    EXPECT_TRUE(animator.IsFacingTo(Face::Left) && !animator.IsTurning());
}

TEST_F(RobotTest, AThrownBallFliesLevelHurtsBouncesRollsAndComesBack) {
    LoadMindless(Target("Dummy", {Plain + 8, 2}));
    const SpriteRenderer& shell = Get<SpriteRenderer>("Model/Ball");
    Launch({Plain + 1, 2}, {18, 0});
    Wait(0.3);
    // At 18 units a second he has covered about 5.4 units and not dropped: the laser flight
    // ignores gravity. The target's near side, at 7.5 from the start of the plain, is still ahead.
    EXPECT_NEAR(Where("Davoz").y, 2, 0.001f);
    EXPECT_TRUE(shell.GetObject().ActiveSelf());

    ASSERT_TRUE(Becomes(BallState::PowerRollingBall, 0.2));
    EXPECT_EQ(Get<Health>("Dummy").CurrentHealth, 90);
    EXPECT_LT(Body("Davoz").Velocity().x, -5);

    ASSERT_TRUE(Becomes(BallState::WarpToHuman, 1.5));
    EXPECT_EQ(shell.color, Ball().warpColor);
    EXPECT_EQ(shell.SortingLayerName(), "Effects");
    // The collider is off while he warps, so the course can't stop him on his way to the hero.
    EXPECT_FALSE(Robot().ballCollider->Enabled());

    ASSERT_TRUE(Becomes(BallState::Walker, 1));
    EXPECT_LT(Vector2::Distance(Where("Davoz"), Hero().GetHeadWorldPosition()), 0.5f);
    // Everything that the ball form changed has to be undone on landing: colour, sorting layer,
    // scale and, a little later, rotation.
    EXPECT_EQ(shell.color, Color::White);
    EXPECT_EQ(Robot().sortingGroup->SortingLayerName(), "Characters");
    EXPECT_EQ(Find("Davoz/Model").GetTransform().LocalScale(), Vector3::One);
    Wait(0.6);
    EXPECT_EQ(Body("Davoz").Rotation(), 0);
    EXPECT_NEAR(Where("Davoz").y, 0.48f, 0.03f);
}

TEST_F(RobotTest, ALongFlightWeakensTheBallAndAWeakRollDoesNoHarm) {
    LoadMindless(Target("Dummy", {Plain + 5, 0.5f}));
    // At 0.1 units a second he drifts only 0.3 units in three seconds and touches nothing, so time
    // alone weakens the ball.
    Launch({Plain + 1, 3}, {0.1f, 0});
    EXPECT_FALSE(Becomes(BallState::WeakLaserBall, 2.9));
    EXPECT_TRUE(Becomes(BallState::WeakLaserBall, 0.2));

    Body("Davoz").SetVelocity({5, -8});
    ASSERT_TRUE(Becomes(BallState::WeakRollingBall, 0.5));
    // The reversed velocity proves that he did strike the target, which makes the unchanged health
    // below meaningful.
    EXPECT_TRUE(Until([&] { return Body("Davoz").Velocity().x < 0; }, 1));
    EXPECT_EQ(Get<Health>("Dummy").CurrentHealth, 100);
}

TEST_F(RobotTest, ARollEndsWhenTheBallLiesStillAndLosesPowerIfItLasts) {
    LoadMindless();
    // The roll's own timeout is put far away, so only lying still can end it here, after 0.25 to
    // 0.4 seconds.
    Ball().rollingBallTimeout = 10;
    Ball().StartMorphRollingBall();
    EXPECT_FALSE(Becomes(BallState::WarpToHuman, 0.25));
    EXPECT_TRUE(Becomes(BallState::WarpToHuman, 0.15));

    Ball().powerBallTimeout = 0.5f;
    Launch({Plain, 0.6f}, {4, -4});
    ASSERT_TRUE(Becomes(BallState::PowerRollingBall, 0.2));
    EXPECT_TRUE(Becomes(BallState::WeakRollingBall, 0.6));
}

TEST_F(RobotTest, ABallOffScreenIsHarmlessAndReturnsFromTheEdgeWhereItLeft) {
    LoadMindless();
    for (const float side : {1.f, -1.f}) {
        Launch({Plain + side * 40, 20}, {side, 5});
        Steps(2);
        EXPECT_FALSE(Robot().ballDamageOnTouch->Enabled());
        ASSERT_TRUE(Becomes(BallState::WarpToHuman, 0.5));
        const Vector2 fromCamera = Where("Davoz") - Where("Camera");
        // 12.44 is half the width of the view: a half height of 7 times 16 / 9. He re-enters at
        // the side where he left, at the height of the hero's head.
        EXPECT_NEAR(fromCamera.x, side * 12.44f, 0.2f);
        EXPECT_NEAR(Where("Davoz").y, Hero().GetHeadWorldPosition().y, 0.05f);
        EXPECT_TRUE(Becomes(BallState::Walker, 1.2));
    }
}

}  // namespace
}  // namespace kelbot
