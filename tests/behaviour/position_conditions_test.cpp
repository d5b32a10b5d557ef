/*
 * Places two characters at known points and checks which side, height or facing conditions hold
 * between them. Each case loads a fresh graph with one condition and ticks it by hand. The later
 * tests cover the selector that picks where a position comes from, and the calls by which a graph
 * looks up a player.
 */
#include "behaviour/support/target_selector.hpp"
#include "character/actor/character_physics_2d.hpp"
#include "character/level/level_manager.hpp"
#include "support/graph_test.hpp"

using namespace kelbot;
using enum TaskStatus;

namespace {

/// The agent stands at the origin facing left; "Other" is 2 to its left and 0.3 above it.
class PositionConditions : public GraphTest {
public:
    // Bodies are Kinematic so that gravity does not move them off the positions the cases count
    // on. Hero is declared but given no value, so $Hero stands for a missing character until a
    // graph fills it.
    void Run(const std::string& tree, const std::string& more = "") {
        const std::string body = "{Rigidbody2D: {bodyType: Kinematic}}, VantorControllerPhysics2D, ";
        Start("variables: {Hero: CharacterPhysics2D, Place: Vector2}\ntree:\n  " + tree,
              body + "{CharacterPhysics2D: {InitialFacingDirection: Left}}, " + more,
              "- {name: Other, position: [-2, 0.3], components: [" + body + "{CharacterPhysics2D: {PlayerID: Player1}}]}");
    }
    // Ticks the graph directly, without a step of the world, so the characters are still where
    // they were placed.
    TaskStatus Check() {
        owner->UpdateBehaviour();
        return owner->RootStatus();
    }
};

TEST_F(PositionConditions, SidesFollowTheirFormulas) {
    // The expected values pin the formulas, not the everyday sense of the names. For
    // CheckPositionSide, IsUpperSide holds with self at height 2, but IsRightSide fails with self
    // at x = 2 and holds with self on Other at x = -2. In the height checks Other is 0.3 higher,
    // and an errorAcceptance of 0.3 already fails because the difference must exceed it. Forward
    // follows the facing: the agent looks left, so x = -2 is in front.
    const std::pair<const char*, TaskStatus> cases[] = {
        {"CheckCompareWorldPosition: {side: IsRightSide, worldPosition: [1, 0]}", Success},
        {"CheckCompareWorldPosition: {side: IsUpperSide, worldPosition: [0, 1]}", Failure},
        {"CheckPositionSide: {side: IsUpperSide, selfPosition: [0, 2]}", Success},
        {"CheckPositionSide: {side: IsRightSide, selfPosition: [2, 0]}", Failure},
        {"CheckPositionSide: {side: IsLeftSide, otherPositionFrom: ICachedRigidbody2D, otherCachedRigidbody2D: Other}", Success},
        {"CheckPositionSide: {side: IsRightSide, selfPositionFrom: Transform, selfTransform: Other}", Success},
        {"CheckCompareCharacterRightOrLeft: {characterA: Other, characterB: .}", Success},
        {"CheckCompareCharacterRightOrLeft: {characterA: $Hero, characterB: .}", Failure},
        {"CheckCompareCharacterBelowOrAbove: {characterA: ., characterB: Other}", Success},
        {"CheckCompareCharacterBelowOrAbove: {characterA: ., characterB: Other, errorAcceptance: 0.3}", Failure},
        {"CheckCompareCharacterBelowOrAbove: {characterA: ., characterB: Other, isHigherThan: false, errorAcceptance: 0.5}", Failure},
        {"CheckCompareCharacterForwardOrBackward: {isForward: true, other: {targetType: Character, character: Other}}", Success},
        {"CheckCompareCharacterForwardOrBackward: {other: {vector3: [-2, 0]}}", Failure},
        {"CheckCharacterPhysics2D: {valueA: $Hero, valueB: Other}", Failure},
    };
    for (const auto& [task, expected] : cases) {
        Run(task);
        EXPECT_EQ(Check(), expected) << task;
    }

    ExpectError("this can not be happen!");
    // 5 is no listed source for a position, so the task ends in an error instead of falling back
    // to a default.
    Run("CheckPositionSide: {otherPositionFrom: 5}");
    EXPECT_EQ(Check(), TaskStatus::Error);
}

TEST_F(PositionConditions, ASelectorShowsAndKeepsOnlyItsChoice) {
    Run("Idle");
    TargetSelector selector;
    selector.vector3.Bind(blackboard, "Place");
    selector.character.Bind(blackboard, "Hero");
    selector.targetType = TargetSelector::TargetType::Character;
    // Drops the bindings of the sources that were not chosen, so vector3 loses Place while
    // character keeps Hero. Hero is still empty, which is why asking for the position throws.
    selector.ResetExclude(selector.targetType);
    EXPECT_EQ(selector.Text(), "Hero");
    EXPECT_FALSE(selector.vector3.IsBound());
    EXPECT_THROW(selector.GetPosition(), EmptyReferenceError);
}

TEST_F(PositionConditions, AGraphAsksTheWorldForAPlayer) {
    // The first entry is not indented because Run puts two spaces before it; the lines below carry
    // their own. Place is read before Hero is overwritten by the search for Player2, who does not
    // exist, so the final "not $Hero" can hold while Place keeps Other's position.
    Run(R"(- Call: {operation: WorldAccessorForAI.GetOwnerPlayerCharacter, arguments: [Player1], saveAs: $Hero}
  - Call: {operation: WorldAccessorForAI.GetCharacterWorldPosition2D, arguments: [$Hero], saveAs: $Place}
  - Call: {operation: WorldAccessorForAI.GetOwnerPlayerCharacter, arguments: [Player2], saveAs: $Hero}
  - If: not $Hero)",
        "WorldAccessorForAI");
    // Comes after Run, which creates the two characters, and before Check ticks the graph that
    // asks for them.
    SceneObject::Create().AddComponent<LevelManager>().SetPlayers({&Get<Character>("Agent"), &Get<Character>("Other")});
    EXPECT_EQ(Check(), Success);
    EXPECT_EQ(blackboard->GetValue<Vector2>("Place"), Vector2(-2, 0.3f));
}

}  // namespace
