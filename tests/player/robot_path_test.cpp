/*
 * Exercises the ball paths from the bare node graph up to a robot running along them in a scene.
 * The graph test needs no scene, and the validation test loads a bare path group. The others load
 * the course with the robot's behaviour tree stopped, so that he moves only as a test launches or
 * places him. A run begins when the ball meets an entry, passes from node to node through the
 * runner's current and next IDs, and hands the robot back to the morph ball's states at its end.
 */
#include "engine/physics/box_collider_2d.hpp"
#include "player/robot/character_kelbot_ball_path_runner.hpp"
#include "player/robot/davoz_path_2d.hpp"
#include "player/robot_test.hpp"

namespace kelbot {
namespace {

TEST(DavozPath2D, EditsItsConnections) {
    DavozPath2D path;
    // The reference outlives the later additions because the path holds its nodes by pointer, so a
    // growing list doesn't move them.
    DavozPathNode2D& first = path.CreateNewNode();
    path.CreateNewNode();
    path.CreateNewNode().id = 3;
    // With 0, 1 and 3 in use the new ID is 2: the lowest gap is taken, not the count of nodes or
    // the highest ID plus one.
    EXPECT_EQ(path.GetNewNodeID(), 2);

    EXPECT_TRUE(path.SetConnectionBoth(0, 1));
    // False means that nothing changed: the connection from 0 to 1 exists already, and in the next
    // line there is no node 2 to connect to.
    EXPECT_FALSE(path.SetConnection(0, 1, true));
    EXPECT_FALSE(path.SetConnection(0, 2, true));
    EXPECT_TRUE(path.IsConnectBoth(1, 0) && !path.IsConnectedOneWay(0, 1));
    // Making the pair one-way also removes the connection from 1 back to 0.
    EXPECT_TRUE(path.SetConnectionOneWay(0, 1));
    EXPECT_TRUE(path.IsConnectedOneWay(0, 1) && !path.IsConnectTo(1, 0));
    EXPECT_FALSE(path.RefleshConnections());

    // Node 0 now holds its connection twice, a clone of it and one to the missing node 9. The
    // refresh drops the repeat, node 9 and the null node, which leaves two connections of weight
    // 1000 each.
    first.connectTo.push_back(first.connectTo[0]);
    first.connectTo.push_back(std::make_shared<DavozPathNodeConnection2D>(first.connectTo[0]->Clone()));
    first.SetConnection(9, true);
    path.nodes.push_back(nullptr);
    EXPECT_TRUE(path.RefleshConnections());
    EXPECT_EQ(path.nodes.size(), 3u);
    EXPECT_EQ(first.GetTotalRandomWeight(), 2000) << "the clone stays: only the same object is a repeat";
}

class RobotPathTest : public RobotTest {
protected:
    CharacterKelbotBallPathRunner& Runner() { return *Robot().ballPathRunner; }
};

TEST_F(RobotPathTest, ValidationFitsTheTriggerAndDropsBrokenConnections) {
    Load(R"(
- name: Rail
  position: [10, 20]
  components:
    - Rigidbody2D
    - DavozPath2DGroup:
        rigidbody2d: .
        path: {nodes: [{id: 0, connectTo: [{id: 1}, {id: 7}]}, null, {id: 1, position: [4, -2], radius: 1}]}
- {name: Empty, components: [DavozPath2DGroup]})");
    auto& rail = Get<DavozPath2DGroup>("Rail");
    rail.OnValidate();
    EXPECT_EQ(Find("Rail").ChildCount(), 1);
    // Node 0 covers 9.5 to 10.5 by 19.5 to 20.5 with its default radius of 0.5, and node 1 covers
    // 13 to 15 by 17 to 19. The box must enclose both circles.
    EXPECT_THAT(rail.boxCollider2D->WorldBounds().Min().XY(), IsNear(9.5f, 17, 0.02f));
    EXPECT_THAT(rail.boxCollider2D->WorldBounds().Max().XY(), IsNear(15, 20.5f, 0.02f));
    EXPECT_EQ(Body("Rail").BodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(rail.path.nodes[0]->connectTo.size(), 1u);
    EXPECT_EQ(rail.GetNodeWorldPosition(1), Vector3(14, 18));
    EXPECT_THROW(rail.GetNodeWorldPosition(7), KeyNotFoundError);
    EXPECT_EQ(Get<DavozPath2DGroup>("Empty").path.nodes.size(), 1u);
}

TEST_F(RobotPathTest, ABallRunsFromEntryToExitPastAnotherPathsEntry) {
    LoadMindless(R"(
  - {use: Gimmicks/BallPath, position: [66, 1.5]}
  - {use: Gimmicks/BallPathFork, position: [68, 5.5]})");
    MoveTo("Davoz", {66, 1.5f});
    EXPECT_FALSE(Becomes(BallState::PathRunningBall, 0.3)) << "a walker is not caught";

    Launch({63, 1.5f}, {18, 0});
    ASSERT_TRUE(Becomes(BallState::PathRunningBall, 0.3));
    std::vector<int> visited;
    ASSERT_TRUE(Until([&] {
        // The ID is noted before the state is checked, so the last poll still records the -1 that
        // stands for no current node.
        if (visited.empty() || visited.back() != Runner().currentNodeID) visited.push_back(Runner().currentNodeID);
        return !Ball().IsStatePathRunning();
    }));
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, -1));
    EXPECT_TRUE(Ball().IsStateWeakRollingBall());
    // The exit lies 10 right of and 6 above the path's position, hence 76 and 7.5. The mirrored
    // path below ends at 66 - 10 = 56.
    EXPECT_THAT(Where("Davoz"), IsNear(76, 7.5f, 0.9f));
    EXPECT_TRUE(Becomes(BallState::Walker, 3));
}

TEST_F(RobotPathTest, AMirroredPathCatchesTheBallToo) {
    LoadMindless("  - {use: Gimmicks/BallPath, position: [66, 1.5], scale: [-1, 1]}");
    Launch({69, 1.5f}, {-18, 0});
    ASSERT_TRUE(Becomes(BallState::PathRunningBall, 0.3));
    ASSERT_TRUE(Becomes(BallState::WeakRollingBall, 2));
    EXPECT_THAT(Where("Davoz"), IsNear(56, 7.5f, 0.9f));
}

TEST_F(RobotPathTest, BranchesAreTakenByWeight) {
    LoadMindless("  - {use: Gimmicks/BallPathFork, position: [70, 2]}");
    auto& fork = Get<DavozPath2DGroup>("BallPathFork");
    const auto& branches = fork.path.FindNodeByID(1)->connectTo;
    branches[1]->randomWeight = 3000;
    int heavier = 0;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(Runner().TryStartRunning(&fork, 1));
        heavier += Runner().nextNodeID == 3;
        // A runner refuses a second start while it is running, so each draw has to be ended before
        // the next.
        Runner().TryEndRunning();
    }
    // Weights of 1000 and 3000 send three quarters of 2000 draws to node 3. The tolerance of 80 is
    // about four standard deviations, so chance alone hardly ever fails it.
    EXPECT_NEAR(heavier, 1500, 80);

    EXPECT_FALSE(Ball().TryStartPathRunning(&fork, 2)) << "an exit";
    EXPECT_FALSE(Ball().TryStartPathRunning(&fork, 99)) << "no such node";
    EXPECT_TRUE(Ball().IsStateWalker());

    branches[0]->randomWeight = branches[1]->randomWeight = 0;
    ASSERT_TRUE(Runner().TryStartRunning(&fork, 0));
    EXPECT_FALSE(Runner().TryStartRunning(&fork, 0)) << "running already";
    Runner().OnTriggerStayNode(&fork, 3);
    EXPECT_EQ(Runner().currentNodeID, 0) << "not the node that he is heading for";
    Runner().OnTriggerStayNode(&fork, 1);
    EXPECT_EQ(Runner().currentNodeID, 1);
    // With all weights zero no branch can be drawn, and the next node stays the one he is on.
    EXPECT_EQ(Runner().nextNodeID, 1);
}

TEST_F(RobotPathTest, APathHoldsTheBallOnlyWhileItIsInView) {
    // The last node is turned into a splitter that leads back to node 1, so the run has no exit
    // and can only be ended from outside.
    LoadMindless(R"(
  - use: Gimmicks/BallPath
    position: [70, 1.5]
    set: {DavozPath2DGroup.path.nodes.3: {type: RandomSplitter, connectTo: [{id: 1}]}})");
    Launch({68, 1.5f}, {18, 0});
    Wait(8);
    ASSERT_TRUE(Ball().IsStatePathRunning());

    MoveTo("Dodaz", {0, 0.1f});
    ASSERT_TRUE(Becomes(BallState::WarpToHuman, 4));
    // Leaving the view must also end the run in the runner; otherwise it would refuse the next
    // path.
    EXPECT_TRUE(Runner().CanStartRunning());
    EXPECT_TRUE(Becomes(BallState::Walker, 1.5));
}

}  // namespace
}  // namespace kelbot
