/*
 * Leaves the robot to his own behaviour graph while the hero is played with the D, A and Space
 * keys, and checks that he keeps up, flies back, sweeps, waits and recovers as he should.
 * LoadCourse comes first in each test and sets where the hero begins. RunTo returns with D still
 * down, so the hero runs on until the key is released by Stop or by the test. On the way, RunTo
 * and Stop note in flewBack whether the robot left his wheels.
 */
#include "character/balloon/hukidasi.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "engine/input/input.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/robot_test.hpp"

namespace kelbot {
namespace {

/// The robot with his own mind, and a hero who is played with the keys.
class RobotGraphTest : public RobotTest {
protected:
    float Apart() { return Vector2::Distance(Where("Davoz"), Where("Dodaz")); }

    /// Runs right as far as `x`, watching the robot.
    void RunTo(float x) {
        InputFeed::PressKey(Key::D);
        EXPECT_TRUE(Until([&] {
            // Any state other than Walker counts, and once set the flag stays set for the rest of
            // the test.
            flewBack |= !Ball().IsStateWalker();
            return Where("Dodaz").x >= x;
        })) << x;
    }
    void Jump() {
        InputFeed::PressKey(Key::Space);
        Frames(2);
        InputFeed::ReleaseKey(Key::Space);
    }
    void Stop(double seconds) {
        InputFeed::ReleaseKey(Key::D);
        // Waits the full time unless the robot starts to fly back. Unlike ||, |= evaluates its
        // right side even when the flag is already true, so the wait is not skipped.
        flewBack |= Becomes(BallState::WarpToHuman, seconds);
    }

    bool flewBack = false;
};

TEST_F(RobotGraphTest, FollowsOverStepsGapsAndPillarsOnHisOwnWheels) {
    LoadCourse(-4);
    // D stays down through all three jumps, so these are taken at a run.
    for (const float takeOff : {1.f, 8.5f, 17.5f}) {
        RunTo(takeOff);
        Jump();
    }
    // The hero halts on each pillar, and jumps from a stand.
    for (const auto& [takeOff, halt] : {std::pair{33.5f, 39.6f}, {40.5f, 44.6f}, {45.5f, 52.f}}) {
        RunTo(takeOff);
        Jump();
        RunTo(halt);
        Stop(1.5);
        EXPECT_LT(Apart(), 2.2f) << halt;
    }
    EXPECT_FALSE(flewBack);

    const Vector2 resting = Where("Davoz");
    Wait(1);
    // An exact comparison: a robot at rest must not creep or tremble at all.
    EXPECT_EQ(Where("Davoz"), resting);
    EXPECT_LT(resting.x, Where("Dodaz").x - 1) << "he stands clear of the hero";
}

TEST_F(RobotGraphTest, RejoinsQuicklyFromWhereverHeIs) {
    const std::pair<const char*, Vector2> places[] = {
        {"in a pit", {48, -3}}, {"far back", {-8, 0.5f}}, {"on a roof", {57, 9.1f}}, {"behind a wall", {63, 0.5f}}};
    // The roof covers x from 50 to 60 with its top at 8.5, above the hero at 54. The wall stands
    // from the ground to 12 at x = 60, between him and the robot's last place.
    LoadCourse(54, R"(
  - {layer: Platforms, position: [55, 8], components: [BoxCollider2D: {size: [10, 1]}]}
  - {layer: Platforms, position: [60, 6], components: [BoxCollider2D: {size: [1, 12]}]})");
    for (const auto& [name, place] : places) {
        MoveTo("Davoz", place);
        Steps();
        // Both must hold, so a robot that passes close by in flight does not count as back.
        EXPECT_TRUE(Until([&] { return Ball().IsStateWalker() && Apart() < 2.5f; }, 2)) << name;
        Wait(1);
    }
}

TEST_F(RobotGraphTest, TheFlightBackCatchesARunningHero) {
    LoadCourse(52);
    RunTo(54);
    // D is still down, so the goal keeps moving away during the flight.
    MoveTo("Davoz", {20, -8});
    ASSERT_TRUE(Becomes(BallState::WarpToHuman, 0.1));
    EXPECT_TRUE(Becomes(BallState::Walker, 1.5));
}

TEST_F(RobotGraphTest, LeavesTheHeroTheDustOnHisWayThereAndBack) {
    LoadCourse(Plain, R"(
  - {use: Dust/Heap, position: [58.5, 1]}
  - {use: Dust/Pile, position: [54, 1]}
  - {use: Dust/Pile, position: [72, 1]})");
    Wait(2);
    InputFeed::PressKey(Key::A);
    ASSERT_TRUE(Until([&] { return Where("Dodaz").x < 52; }));
    InputFeed::ReleaseKey(Key::A);
    // From 52 to 78 the hero passes all three lots of dust, and each must still be there for him.
    RunTo(78);
    Stop(1);
    EXPECT_EQ(Robot().sweeping->dustTotalStockCount, 0);
    EXPECT_EQ(Hero().sweeping->dustTotalStockCount, 50);
}

TEST_F(RobotGraphTest, SweepsWhatTheHeroRunsAwayFrom) {
    LoadCourse(Plain, "  - {use: Dust/Few, position: [60.2, 1]}");
    Wait(1);
    // While the hero stands near, the dust is left to him. The robot may take it only after the
    // hero has run on.
    EXPECT_EQ(Robot().sweeping->dustTotalStockCount, 0);
    RunTo(72);
    EXPECT_GT(Robot().sweeping->dustTotalStockCount, 2);
}

TEST_F(RobotGraphTest, EarnsAllThreeSkillsAlongABallPath) {
    LoadCourse(Plain, R"(
  - {use: Gimmicks/BallPath, position: [66, 1.5]}
  - {layer: Platforms, position: [73, 6.25], components: [BoxCollider2D: {size: [7, 0.5]}]}
  - {use: Dust/Fancy/Heap, position: [71.2, 7.5]}
  - {use: Dust/Leaf/Heap, position: [73, 7.5]}
  - {use: Dust/Iron/Heap, position: [74.8, 7.5]})");
    Wait(1);
    // The launch sends him right along the path, towards a ledge from x = 69.5 to 76.5 that holds
    // one heap of each kind of dust.
    Launch({65, 1.5f}, {18, 0});
    EXPECT_TRUE(Until([&] { return Robot().shockwaveRing->GetObject().ActiveSelf(); }, 3));
    EXPECT_TRUE(Until([&] { return Find("Upright").FindChild("DavozShield-0") != nullptr; }, 2));
    EXPECT_TRUE(Until([&] { return Robot().sweeping->ignoreWall; }, 2));
    EXPECT_TRUE(Becomes(BallState::Walker, 3));
}

TEST_F(RobotGraphTest, StaysWithinReachOfARestlessHero) {
    LoadCourse(-4);
    int framesOutOfReach = 0;
    int longestOutOfReach = 0;
    for (int move = 0; move < 120; ++move) {
        // Beyond x = 13 he always turns left, which keeps him on the first part of the course.
        // Elsewhere he goes left about one time in three.
        const Key key = Where("Dodaz").x > 13 || Random::Value() < 0.35f ? Key::A : Key::D;
        if (Random::Value() < 0.8f) InputFeed::PressKey(key);
        if (Random::Value() < 0.4f) Jump();
        for (int frames = Random::Range(4, 30); frames > 0; --frames) {
            Frames();
            // Counts frames in a row: coming within 3.5 resets it, so short lags are allowed and
            // the longest one is judged.
            framesOutOfReach = Apart() < 3.5f ? 0 : framesOutOfReach + 1;
            longestOutOfReach = std::max(longestOutOfReach, framesOutOfReach);
        }
        InputFeed::ReleaseKey(key);
    }
    EXPECT_LT(longestOutOfReach, 100);
}

TEST_F(RobotGraphTest, WaitsOnRequestAndGoesToAMarker) {
    LoadCourse(54);
    const float home = Where("Davoz").x;
    Robot().requestWait = true;
    RunTo(62);
    Stop(2);
    EXPECT_NEAR(Where("Davoz").x, home, 0.05f);

    // The request to wait is still set, so the marker has to win over it.
    Get<Blackboard>("Davoz").SetValue("_MarkerActive", true);
    Get<Blackboard>("Davoz").SetValue("_MarkerPosition", Vector3(70, 0));
    // Serves as a wait that also notices a flight, since he must reach the marker on his wheels.
    Stop(4);
    EXPECT_NEAR(Where("Davoz").x, 70, 0.4f);
    EXPECT_FALSE(flewBack);
}

TEST_F(RobotGraphTest, IsBesideTheHeroAgainAfterARespawn) {
    LoadCourse(31);
    RunTo(35);
    InputFeed::ReleaseKey(Key::D);
    ASSERT_TRUE(Until([&] { return Hero().characterPhysics2D->ConditionState.Is(CharacterConditions::Dead); }));
    Steps();
    EXPECT_EQ(Robot().Hukidasi()->m_Icon, Hukidasi::Icon::Death);
    // He must not fly after a dead hero, and the respawn is what brings him back.
    EXPECT_FALSE(Becomes(BallState::WarpToHuman, 1.5));

    Hero().characterPhysics2D->RespawnAt(Find("Start").GetTransform(), Face::Right);
    Wait(1);
    EXPECT_LT(Apart(), 2.5f);
}

TEST_F(RobotGraphTest, ShrugsOffHitsAndDeath) {
    LoadCourse(Plain);
    auto& health = Get<Health>("Davoz");
    health.Damage(10, nullptr, 0, 0, false);
    Steps();
    // The hit shows in his balloon but does not put him into the damaged state.
    EXPECT_FALSE(health.IsDamage());
    EXPECT_EQ(Robot().Hukidasi()->m_Icon, Hukidasi::Icon::Damage);

    // Even at no health he has to go on following, which the run to 74 shows.
    health.Kill();
    Wait(1);
    RunTo(74);
    EXPECT_LT(Apart(), 3.4f);
}

}  // namespace
}  // namespace kelbot
