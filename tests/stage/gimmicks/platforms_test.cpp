#include "character/character_test.hpp"
#include "stage/gimmicks/forces/fan.hpp"
#include "stage/gimmicks/platforms/moving_platform.hpp"
#include "stage/gimmicks/platforms/rail_group.hpp"
#include "stage/gimmicks/platforms/rail_platform.hpp"
#include "engine/animation/animator.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

class PlatformTest : public CharacterTest {
protected:
    Physics2DMovingPlatform& LoadPlatform(const std::string& fields) {
        // The platform starts at x = 10 and not at the origin, so that a checkpoint taken as a
        // world point would show: [4, 0] has to end at 14.
        Load("objects: [{name: P, position: [10, 0], components: [Rigidbody2D: {bodyType: Kinematic}, "
             "MovingPlatformController: {movingPlatform: .}, Physics2DMovingPlatform: {" + fields + "}]}]");
        return Get<Physics2DMovingPlatform>("P");
    }

    /// The checkpoints that it heads for, in turn.
    std::vector<int> Route(Physics2DMovingPlatform& platform, std::size_t length) {
        std::vector<int> route{platform.checkpointIndex};
        // The limit of 1000 steps, 20 s, ends the search when the platform never changes its
        // target. The route is then shorter than asked, which is how the Manual case is
        // recognised.
        for (int step = 0; step < 1000 && route.size() < length; ++step) {
            Steps();
            if (platform.checkpointIndex != route.back()) route.push_back(platform.checkpointIndex);
        }
        return route;
    }

    /// Something that a rider sensor takes for the hero, far from the platform.
    static constexpr const char* rider =
        "  - {name: Rider, layer: Player, position: [0, 50], components: [CircleCollider2D: {isTrigger: true}]}\n";
};

TEST_F(PlatformTest, CruisesAndBrakesOntoItsCheckpointThenWaitsOutTheDelay) {
    auto& platform = LoadPlatform("checkpoints: [{}, {point: [4, 0], delay: 2}]");
    Steps(125);
    EXPECT_THAT(Body("P").Velocity(), IsNear(1, 0));
    // 4.5 s after the start the speed has already halved, so braking begins ahead of the
    // checkpoint rather than on it.
    Steps(100);
    EXPECT_NEAR(Body("P").Velocity().x, 0.5f, 0.06f);

    // The index moves on at arrival, not at departure, so during the delay it already names the
    // next goal and the last index names the place where the platform stands.
    ASSERT_TRUE(Until([&] { return platform.checkpointIndex == 0; }, 0.7));
    EXPECT_EQ(platform.lastCheckPointIndex, 1);
    platform.MoveNextCheckpoint();
    EXPECT_EQ(platform.checkpointIndex, 0) << "no leaving while the delay runs";
    // The delay of 2 s is 100 steps. The platform must still be in place after 98 and be on its
    // way back 10 later.
    Steps(98);
    EXPECT_THAT(Where("P"), IsNear(14, 0));
    Steps(10);
    EXPECT_LT(Body("P").Velocity().x, 0);
}

TEST_F(PlatformTest, PassesAnUndampedCheckpointAtTopSpeed) {
    auto& platform = LoadPlatform("checkpoints: [{point: [2, 0], damping: 0}, {point: [9, 0]}]");
    ASSERT_TRUE(Until([&] { return platform.checkpointIndex == 1; }));
    // With damping 0 the platform does not brake for the checkpoint, so the target changes at
    // about x = 12 while the speed is still the full 1.
    EXPECT_NEAR(platform.velocity.x, 1, 0.001f);
    EXPECT_NEAR(platform.position.x, 12, 0.05f);
}

TEST_F(PlatformTest, VisitsCheckpointsInTheOrderOfItsMoveType) {
    const std::string three = ", speed: 9, acceration: 40, checkpoints: [{}, {point: [1, 0]}, {point: [1, 1]}]";
    EXPECT_THAT(Route(LoadPlatform("moveType: Patrol" + three), 5), ElementsAre(0, 1, 2, 0, 1));
    EXPECT_THAT(Route(LoadPlatform("moveType: PingPong" + three), 7), ElementsAre(0, 1, 2, 1, 0, 1, 2));
    EXPECT_THAT(Route(LoadPlatform("moveType: Manual" + three), 2), ElementsAre(0));
    // A starting index of -1 names no checkpoint, yet the route goes on with the last one, 2, and
    // then wraps to 0.
    EXPECT_THAT(Route(LoadPlatform("checkpointIndex: -1" + three), 3), ElementsAre(-1, 2, 0));
    EXPECT_THAT(Route(LoadPlatform("moveType: PingPong, checkpoints: [{}]"), 2), ElementsAre(0));

    // An empty checkpoint list gives nowhere to go, and asking for the next one must leave the
    // platform where it is.
    LoadPlatform("").MoveNextCheckpoint();
    Steps(3);
    EXPECT_THAT(Where("P"), IsNear(10, 0));
}

TEST_F(PlatformTest, MoveToReplacesThePathByAPointOfTheWorld) {
    auto& platform = LoadPlatform("speed: 5, acceration: 9, checkpoints: [{}, {point: [1, 0]}, {point: [1, 1]}]");
    Steps(5);
    Get<MovingPlatformController>("P").MoveTo({7, 2});
    Wait(4);
    // The old path is dropped for a single checkpoint. The point is not relative to the start
    // either, or the platform would end at (17, 2).
    EXPECT_EQ(platform.checkpoints.size(), 1u);
    EXPECT_THAT(Where("P"), IsNear(7, 2));
}

TEST_F(PlatformTest, ALiftWaitsAtItsStationForTheHero) {
    Load(std::string("objects:\n  - use: Gimmicks/Lift\n") + rider);
    Wait(2);
    EXPECT_TRUE(Get<Physics2DMovingPlatform>("Lift").StayOnStation());
    MoveTo("Rider", {0, 1});
    EXPECT_TRUE(Until([&] { return Where("Lift").y > 5.99f; }, 4));
    MoveTo("Rider", {0, 50});
    Wait(8);
    EXPECT_THAT(Where("Lift"), IsNear(0, 0));
}

class RailTest : public PlatformTest {
protected:
    /// Each node is its position, then "*" if it is a curve node.
    RailGroup& LoadRail(const std::vector<std::string>& nodes, const std::string& settings = "") {
        // The asterisk is only shorthand of this helper. Without one, find returns npos and substr
        // keeps the whole text, so plain nodes need no special case.
        std::string children;
        for (const std::string& node : nodes) {
            children += "{position: " + node.substr(0, node.find('*')) + ", components: [RailNode: {isCurveNode: " +
                        (node.ends_with('*') ? "true" : "false") + "}]}, ";
        }
        Load("objects: [{use: Gimmicks/Parts/Railway, remove: [First, Middle, Last], set: {Rail/children: [" +
             children + "], " + settings + "}}]");
        return Get<RailGroup>("Rail");
    }

    RailPlatformMover& LoadMover(const std::string& fields) {
        // Here the rail of the loaded gimmick stays as it is. The rider's text is a list entry of
        // its own, so it has to follow a line break.
        Load("objects:\n  - {use: Gimmicks/Parts/Railway, set: {Car/components: [RailPlatformMover: "
             "{railPlafrom: ., fan: Propeller, playerSensor: RiderSensor, " + fields + "}]}}\n" + rider);
        return Get<RailPlatformMover>("Car");
    }

    RailPlatform& Car() { return Get<RailPlatform>("Car"); }
};

TEST_F(RailTest, GroupsNodesIntoStraightsAndCurves) {
    // The corner at (6, 0) bends the rail from (4, 0) to (6, 2), which leaves a straight of 4 on
    // either side. The curve node right after it ends that bend and becomes a plain node, and the
    // one at the start gets no curve name.
    RailGroup& rail = LoadRail({"[0, 0]*", "[4, 0]", "[6, 0]*", "[6, 2]*", "[6, 6]"});
    ASSERT_EQ(rail.groupByCurve.Count(), 3);
    EXPECT_EQ(rail.groupByCurve[1].Count(), 3);
    EXPECT_EQ(rail.nodes[0]->GetObject().Name(), "Rail Node (0)");
    EXPECT_EQ(rail.nodes[2]->GetObject().Name(), "Rail Node (2) Curve");
    EXPECT_FALSE(rail.nodes[3]->isCurveNode);
    // 4 + 3.246 + 4 = 11.246, where 3.246 is the length of a quadratic Bezier curve with two legs
    // of 2. Its midpoint, (4 + 2 * 6 + 6) / 4 = 5.5 and (0 + 0 + 2) / 4 = 0.5, is the place at
    // progress 0.5. Progress outside 0 to 1, on either side, gives the end of the rail.
    EXPECT_NEAR(rail.GetRailTotalDistance(), 11.246f, 0.01f);

    const std::pair<float, Vector2> cases[] = {
        {0, {0, 0}}, {2 / rail.totalDistance, {2, 0}}, {0.5f, {5.5f, 0.5f}}, {1, {6, 6}}, {-0.1f, {6, 6}}, {2, {6, 6}}};
    for (const auto& [progress, point] : cases) {
        EXPECT_THAT(rail.GetPositionFromProgress(progress).XY(), IsNear(point.x, point.y)) << progress;
    }
}

TEST_F(RailTest, DrawsItselfAfreshWithNodesAndDots) {
    RailGroup& rail = LoadRail({"[0, 0]", "[5, 0]", "[5, 3]"},
                               "Rail/RailGroup: {spacingDotToDot: 1, adaptiveRange: 0.5, "
                               "adaptiveSpacingEdgeNodeToDot: 1, adaptiveSpacingMiddleNodeToDot: 0.6}");
    EXPECT_EQ(rail.instanceDotSprites.size(), 4u);
    // The last dot before the middle node keeps 0.6 from it: 5 - 0.6 = 4.4. On the second straight
    // the room runs from 0.6 to 3 - 1 = 2, and the dot sits halfway, at 1.3.
    EXPECT_THAT(Where("RailDot (0,2)"), IsNear(4.4f, 0));
    EXPECT_THAT(Where("RailDot (1,0)"), IsNear(5, 1.3f));
    EXPECT_THAT(Where("RailJoint (1)"), IsNear(5, 0));
    EXPECT_EQ(Find("RailEnd (2)").hideFlags, 28);

    // The reference turns false once its object is destroyed, which proves that a refresh replaces
    // the old sprites instead of adding to them. A spacing of 0 means no dots, while the node
    // sprites are still drawn.
    const Ref<Transform> oldSprites = rail.spritesRoot;
    rail.spacingDotToDot = 0;
    MoveTo("Rail Node (2)", {5, 9});
    rail.nodes[2]->RequestReflesh();
    EXPECT_FALSE(oldSprites);
    EXPECT_TRUE(rail.instanceDotSprites.empty());
    EXPECT_THAT(Where("Auto Sprites/RailEnd (2)"), IsNear(5, 9));

    Destroy(rail.GetObject());
    rail.RebuildSprites();
    EXPECT_EQ(Logged("Destroyed:"), 1);
}

TEST_F(RailTest, ADegenerateRailGivesAPlaceOrNoSteering) {
    // Rails without length would make a division by the total distance yield no number, hence the
    // check for a finite progress. The last case has one empty piece before a real one of 2, and
    // the car must still get past it to (3, 2).
    const std::pair<std::vector<std::string>, Vector2> cases[] = {
        {{}, {0, 0}},
        {{"[1, 2]"}, {1, 2}},
        {{"[1, 2]", "[1, 2]"}, {1, 2}},
        {{"[1, 2]", "[1, 2]*", "[1, 2]"}, {1, 2}},
        {{"[1, 2]", "[1, 2]", "[3, 2]"}, {3, 2}},
    };
    for (const auto& [nodes, end] : cases) {
        LoadRail(nodes);
        Steps(2);
        Car().speed = 3;
        Wait(3);
        EXPECT_TRUE(std::isfinite(Car().targetProgress));
        EXPECT_THAT(Where("Car"), IsNear(end.x, end.y)) << nodes.size();
    }

    LoadRail({"[1, 2]", "[3, 2]"});
    Car().railGroup = nullptr;
    Steps(20);
    EXPECT_THAT(Where("Car"), IsNear(0, 0));
}

TEST_F(RailTest, APlatformAdvancesByItsSpeedAndKeepsReportingTheEnd) {
    LoadRail({"[0, 0]", "[6, 0]"}, "Car/RailPlatform.speed: 3");
    std::vector<float> hits;
    Car().onRailEdgeCollision.Add([&](float edge) { hits.push_back(edge); });
    // 50 steps at speed 3 cover 3 of the 6 units, so progress is 0.5. The end is due at step 100
    // of 105, and the steps left over must each report it again, which makes at least 5 hits, all
    // for side 1.
    Steps(50);
    EXPECT_NEAR(Car().targetProgress, 0.5f, 0.001f);
    EXPECT_FALSE(Get<Animator>("Car").GetBool("DoorOpen"));
    EXPECT_TRUE(hits.empty());
    Steps(55);
    EXPECT_GE(hits.size(), 5u);
    EXPECT_THAT(hits, testing::Each(1));
    EXPECT_TRUE(Get<Animator>("Car").GetBool("DoorOpen"));
}

TEST_F(RailTest, AMoverBouncesAtAnEndAndFlipsAfterItsDelay) {
    auto& mover = LoadMover("autoFlipOnRailEdgeCollision: true, railEdgeSide1FlipDelay: 0.5, maxSpeed: 2, "
                            "maxAcceration: 2, onRailEdgeCollisionBounceness: 0.5");
    Steps();
    EXPECT_EQ(mover.targetSpeed, 2) << "side 1's rule applies before any end is hit";
    ASSERT_TRUE(Until([&] { return mover.lastCollisionSide == 1; }));
    // The car arrives with 2 and leaves with -2 * 0.5 = -1. Its target speed keeps the old
    // direction for the flip delay of 0.5 s, 25 steps: unchanged after 20, turned after 26.
    EXPECT_NEAR(mover.currentSpeed, -1, 0.05f);
    Steps(20);
    EXPECT_EQ(mover.targetSpeed, 2);
    Steps(6);
    EXPECT_EQ(mover.targetSpeed, -2);
    EXPECT_NE(Find("Propeller").GetTransform().LocalEulerAngles().z, 0);
}

TEST_F(RailTest, AMoverAnswersItsRider) {
    auto& mover = LoadMover("initialGoto1: true, maxAcceration: 9, maxBreaking: 9, "
                            "railEdgeSide0FlipCondition: PlayerRideOn, railEdgeSide1FlipCondition: PlayerRideOff, "
                            "fromSide0ToSide1MiddleRideOffFlipCondition: GoTo0");
    const auto ride = [&](int steps) {
        // The rider is only a sensor target and is not carried, so he is put back above the car
        // before each step.
        for (int i = 0; i < steps; ++i) {
            MoveTo("Rider", Where("Car") + Vector2::Up);
            Steps();
        }
    };
    const auto getOff = [&] {
        MoveTo("Rider", {0, 50});
        Steps(3);
    };
    // Although the mover is set to head for side 1, it stays at side 0 until someone gets on.
    Steps(30);
    EXPECT_EQ(Car().targetProgress, 0);
    ride(50);
    EXPECT_GT(Car().targetProgress, 0.2f);
    getOff();
    EXPECT_EQ(mover.targetSpeed, -3);

    // Four seconds bring the car back to side 0, so the next ride covers the whole rail and
    // getting off is tested at side 1 rather than on the way.
    Wait(4);
    ride(250);
    EXPECT_EQ(Car().targetProgress, 1);
    getOff();
    EXPECT_EQ(mover.targetSpeed, -3);
}

TEST_F(RailTest, AFanDrivesItsPlatformWithACapOnlyFromAbove) {
    Load("objects: [{use: Gimmicks/FanRailPlatform, set: {Pinwheel/Fan.m_Timer: 0, "
         "Car/ConvertFanPowerToRailPlatformPower.powerConvertRate: 1}}]");
    const auto& drive = Get<ConvertFanPowerToRailPlatformPower>("Car");
    Get<Fan>("Pinwheel").SetCurrentRotationPower(10);
    Wait(1);
    // A power of 10 at a rate of 1 asks for 10, but the car gets 3. Once the rate has changed its
    // sign, the target of -10 stays as it is, so the limit works in one direction only.
    EXPECT_EQ(Car().speed, 3);
    ASSERT_TRUE(Until([&] { return drive.powerConvertRate < 0; }));
    Steps(2);
    EXPECT_EQ(drive.targetSpeed, -10);
    EXPECT_LT(Car().speed, 0);
}

}  // namespace
}  // namespace kelbot
