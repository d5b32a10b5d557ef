/*
 * Runs small behaviour trees written in the tests beside the real hero and robot, and checks their
 * status and what they leave on the blackboard. Start has to come first: it puts two lookups ahead
 * of the test's own tasks, so these can already use $Hero and $Robot. The tree then moves on when
 * Tick updates it.
 */
#include "engine/animation/animator.hpp"
#include "util/maths/vector2_cases.hpp"
#include "player/robot_test.hpp"

namespace kelbot {
namespace {

/// Runs a graph of the test's own, beside the real hero and robot.
class PlayerTasksTest : public RobotTest {
protected:
    // The text is appended to the list under "tree", so its items must be indented like the two
    // above them. The file is added before the scene is loaded, because the Probe object names it.
    void Start(const std::string& tree) {
        AddFile("Probe.graph.yaml", R"(
variables:
  {Hero: CharacterDodaz, Robot: CharacterKelbot, Life: Health, Model: Animator,
   Head: Vector3, Trail: Vector2, Aim: Vector2, Case: Vector2Cases}
tree:
  - GetUniqueCharacter: {dodaz: $Hero}
  - GetCharacterDodazInfo: {agent: $Hero, infoType: Kelbot, saveAsCharacterKelbot: $Robot}
)" + tree);
        LoadMindless("  - {name: Probe, components: [Blackboard, BehaviourTreeOwner: {graph: Probe}]}");
        Get<GraphOwner>("Probe").StartBehaviour();
    }

    TaskStatus Tick() {
        Get<GraphOwner>("Probe").UpdateBehaviour();
        return Get<GraphOwner>("Probe").RootStatus();
    }

    template <class T>
    T Value(std::string_view name) {
        return Get<Blackboard>("Probe").GetValue<T>(name);
    }
};

TEST_F(PlayerTasksTest, ReadTheHeroAndTheRobot) {
    Start(R"(
  - GetCharacterKelbotInfo: {agent: $Robot, infoType: WarpToTargetWorldPosition, saveAsVector3: $Head}
  - GetCharacterDodazInfo: {agent: $Hero, infoType: LastBacklogWorldPosition, saveAsVector2: $Trail}
  - GetSelfAnimafor: {agent: $Robot, type: PlayerKelbot, saveAs: $Model}
  - CharacterResolveReferences: {agent: $Robot, health: $Life}
)");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(Value<Vector3>("Head"), Hero().GetHeadWorldPosition());
    EXPECT_THAT(Value<Vector2>("Trail"), IsNear(Plain, 0, 0.05f));
    EXPECT_EQ(Value<Ref<Animator>>("Model"), Robot().animator);
    EXPECT_EQ(Value<Ref<Health>>("Life"), &Get<Health>("Davoz"));
}

TEST_F(PlayerTasksTest, ConditionsAnswerForAFreeHeroAndARobotAtRest) {
    // The first five conditions must hold. A Selector succeeds as soon as one child does, so
    // inverting it demands that all six below it are false.
    Start(R"(
  - CheckPlayerCondition: {agent: $Hero, condition: CanPick}
  - CheckPlayerCondition: {agent: $Hero, condition: PickingStateIsFreeHand}
  - CheckPlayerCondition: {agent: $Hero, condition: HasFixedFireDirection}
  - CheckPlayerCondition: {agent: $Hero, condition: SlowMoving}
  - CheckPlayerDavozCondition: {agent: $Robot, condition: PickableIsNone}
  - Invert:
      Selector:
        - CheckPlayerCondition: {agent: $Hero, condition: IsPicking}
        - CheckPlayerCondition: {agent: $Hero, condition: PickingStateIsThrow}
        - CheckPlayerDavozCondition: {agent: $Robot, condition: IsHostile}
        - CheckPlayerDavozCondition: {agent: $Robot, condition: PickableIsWakeup}
        - CheckKelbotDustScaned: {agent: $Robot}
        - CheckKelbotPicked: {agent: $Robot}
)");
    // One of the robot conditions logs this error while the tree still succeeds. The expectation
    // has to stand before the tick that logs it.
    ExpectError("This Can Not Be Happen! : CheckPlayerDavozCondition");
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

TEST_F(PlayerTasksTest, TheWarpTaskCanRunUntilHeHasArrived) {
    Start("  - MorphWarpBallToDodaz: {agent: $Robot, runningWhileWarp: true}");
    // Eight units away and three up, the robot needs time to arrive, so the first tick cannot
    // already succeed.
    MoveTo("Davoz", {Plain + 8, 3});
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_TRUE(Ball().IsStateWarpToHuman());
    // The condition ticks the tree itself, so each check of the wait is also an update of the
    // task.
    EXPECT_TRUE(Until([&] { return Tick() == TaskStatus::Success; }, 1));
    EXPECT_TRUE(Ball().IsStateWalker());
}

TEST_F(PlayerTasksTest, TheGunsLastDirectionIsReadOnlyOnceItHasOne) {
    Start("  - GetPlayerGunLastShotDirection: {agent: $Hero, saveAsVector: $Aim, saveAsCase: $Case}");
    // A known value is put in first, so that the check after the failure can tell that the task
    // wrote nothing.
    Get<Blackboard>("Probe").SetValue("Case", Vector2Cases::Zero);
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_EQ(Value<Vector2Cases>("Case"), Vector2Cases::Zero);

    AddButton(&InputManager::ShootUpButton).TriggerButtonDown();
    // One step with the button held is enough for the gun to take a direction, and the same tree
    // then succeeds.
    Steps();
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(Value<Vector2>("Aim"), Vector2(0, 1));
    EXPECT_EQ(Value<Vector2Cases>("Case"), Vector2Cases::Up);
}

}  // namespace
}  // namespace kelbot
