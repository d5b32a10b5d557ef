/*
 * Runs character tasks inside real behaviour trees and checks what they do to the character, its
 * health and the blackboard. Most tests hand a graph to Place, which loads it with a small walled
 * scene, and then advance the game with Until or Steps before looking at the result. InfoTexts
 * needs no scene and compares only the descriptions of tasks.
 */
#include "character/animation/character_model_facing.hpp"
#include "character/health/health.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "support/graph_test.hpp"

namespace kelbot {
namespace {

/// A plain character on a floor from x = -5 to 5, with a wall at either end, under a graph ticked by its own ability.
struct CharacterTasks : GraphTest {
    void Place(const std::string& graph) {
        // The graph is added under the name Brain before the scene loads, because the scene's
        // BehaviourTreeOwner refers to it by that name.
        AddFile("Brain.graph.yaml", graph);
        Load(R"(
- {name: Camera, tag: MainCamera, components: [Camera]}
- name: Ground
  layer: Platforms
  components:
    - BoxCollider2D: {size: [12, 1], offset: [0, -0.5]}
    - BoxCollider2D: {size: [1, 20], offset: [5.5, 10]}
    - BoxCollider2D: {size: [1, 20], offset: [-5.5, 10]}
- use: Character/Plain
  name: Agent
  components:
    - CharacterModelFacing: {character: ., model: Model}
    - Blackboard
    - BehaviourTreeOwner: {graph: Brain}
    - CharacterUpdateBehaviourTree: {behaviourTreeOwner: .})");
        // Can only be fetched once the scene has been loaded, since the Blackboard belongs to
        // Agent.
        blackboard = &Get<Blackboard>("Agent");
    }
    Vector2 Position() { return Get<Rigidbody2D>("Agent").Position(); }
};

TEST_F(CharacterTasks, ACharacterPatrolsTurnsAndJumps) {
    // The first wait leaves out left and below, so the right wall can end it. The second leaves
    // out right and above, so it is about the left wall and the floor.
    Place(R"(
tree:
  Sequence:
    - MoveDirectionPhysics2D: {forward: Right, moveScale: 1, changeMoveSpeed: 4}
    - WaitUntil: {CheckColliding: {isLeft: false, isBelow: false}}
    - CharacterTurnImmediate: {faceTo: Left}
    - MoveDirectionPhysics2D: {useCharacterFacing: true, modelFacing: ., moveScale: 1}
    - JumpPhysics2D
    - WaitUntil: {CheckCharacterMovementState: {movementState: Jumping}}
    - WaitUntil: {CheckColliding: {isRight: false, any: false, isAbove: false}}
    - CharacterTurnImmediate: {faceTo: Right})");
    const CharacterModelFacing& facing = Get<CharacterModelFacing>("Agent");
    // Asserted, not just expected, because the position checks that follow mean nothing unless the
    // turn has happened.
    ASSERT_TRUE(Until([&] { return facing.wantToFace == Face::Left; }));
    // The right wall is 1 wide and centred at 5.5, so its inner face is at 5. The character's
    // centre stops short of that by part of its own width, hence the looser bound of 4.
    EXPECT_GT(Position().x, 4);
    EXPECT_TRUE(Until([&] { return Position().y > 2; }, 1));
    ASSERT_TRUE(Until([&] { return facing.wantToFace == Face::Right; }));
    EXPECT_LT(Position().x, -4);
    // Crossing the middle shows that the last turn changed the direction of travel and not only
    // the facing.
    EXPECT_TRUE(Until([&] { return Position().x > 0; }));
}

TEST_F(CharacterTasks, HealthAndAbilitiesAnswerToTheGraph) {
    // The waits between the health tasks leave each state standing long enough for the polling
    // below to see it. The long one at the end holds the sequence there during the last check.
    Place(R"(
tree:
  Sequence:
    - PermitCharacterAbility: {abilityTypeName: "kelbot::CharacterPhisics2DJump", abilityPermitted: false}
    - PermitCharacterAbility: {abilityTypeName: Nothing}
    - CheckIsDead: {isDead: false}
    - HealthDamage: {damage: 1}
    - Wait: 0.1
    - HealthDamage: {damage: 999}
    - CheckIsDead
    - Wait: 0.1
    - HealthKillOrRevive: {isKill: false}
    - Wait: 99)");
    const Health& health = Get<Health>("Agent");
    // Enough to get through the tasks before the first wait, so only the damage of 1 has landed.
    Steps(3);
    EXPECT_FALSE(Get<CharacterPhisics2DJump>("Agent").AbilityPermitted);
    // An unknown ability is logged once and does not stop the sequence: the damage after it still
    // arrives.
    EXPECT_EQ(Logged("Not Found Character Ability : Nothing"), 1);
    EXPECT_EQ(health.CurrentHealth, health.InitialHealth - 1);
    // Exactly 0 is expected after a hit of 999, so damage beyond the remaining health must not
    // take it below zero.
    EXPECT_TRUE(Until([&] { return health.CurrentHealth == 0; }, 1));
    // With isKill false the task revives, and health has to return to its initial value.
    EXPECT_TRUE(Until([&] { return health.CurrentHealth == health.InitialHealth; }, 1));
}

TEST_F(CharacterTasks, QueriesFillTheirVariables) {
    Place(R"(
variables: {Where: Vector2, Target: Vector3, Facing: Face, Count: int, Touching: Collider2DArray}
tree:
  Sequence:
    - GetWorldPosition: {saveReturnVaule: $Where}
    - GetTarget: {_targetPosition: $Target, RandamMinX: 2, RandamMaxX: 2}
    - CharacterTurnEvent: {faceTo: Left}
    - CheckCharacterModelTurningState: {condition: IsTurning, face: Left}
    - CharacterModelFacingTo: {type: LookAtPosition, lookAtPosition: $Where}
    - CheckIsFacing: {isFacingRight: false}
    - GetCharacterFacingState: {saveAs: $Facing}
    - Rigidbody2DSetVelocity: {velocity: [0, -1]}
    - CheckColliding2DContacts: {saveAsContactsCount: $Count, saveAsContacts: $Touching}
    - GetWorldPosition)");
    // The last task names no variable to save into, so its error is announced before the steps
    // that raise it. That error also shows that the sequence got past its checks, since a failed
    // one would have ended it earlier.
    ExpectError("Missing Reference: saveReturnValue");
    Steps(5);
    // The random range runs from 2 to 2, which makes the result predictable.
    EXPECT_EQ(blackboard->GetValue<Vector3>("Target"), Vector3(2, 0));
    // Left was set by CharacterTurnEvent and has to survive the later task that looks at the
    // position in Where.
    EXPECT_EQ(blackboard->GetValue<Face>("Facing"), Face::Left);
    EXPECT_EQ(Logged("Missing Reference"), 1) << "it stays running, and says so once";
}

TEST_F(CharacterTasks, InfoTexts) {
    // Sides are switched off one by one, so the text must name just those that remain: without
    // right and below, it lists above and left. The last case gives no ability name and must show
    // the NULL mark.
    const std::pair<const char*, const char*> cases[] = {
        {"CheckColliding: {isRight: false, isBelow: false}", "上・左どれかに障害物があるとき"},
        {"CheckColliding: {isRight: false, isLeft: false, isAbove: false}", "下に障害物があるとき"},
        {"CheckCharacterModelTurningState: {any: true, condition: IsFace}",
         "<b>owner</b>が<b>どちらかに回転完了</b>したとき"},
        {"CheckCharacterMovementState: {movementState: Jumping}", "<b>owner</b>が<b>ジャンプ中 (Jumping)</b>のとき"},
        {"PermitCharacterAbility: {determinated: true}", "アビリティ：<color=red><b>|NULL|</b></color>を許可"},
    };
    // The whole text is compared, markup included, so a change of wording or tags in a description
    // has to be repeated here.
    for (const auto& [task, text] : cases) EXPECT_EQ(InfoOf(task), text);
}

}  // namespace
}  // namespace kelbot
