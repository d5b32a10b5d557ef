/*
 * Loads small scenes with characters and checks how their parts work together: the order of
 * ability passes, input links, death and respawn, turning, eyes, the damage flash and the graph
 * ticker. Most tests load a scene, act on a component and compare its state or a log before and
 * after some steps. Loading alone already runs the scene far enough for the first expectations, so
 * the counts include it.
 */
#include "character/actor/character_ability.hpp"
#include "character/actor/character_utility.hpp"
#include "character/actor/graph_tickers.hpp"
#include "character/animation/animator_helpers.hpp"
#include "character/animation/character_model_facing.hpp"
#include "character/animation/face_util.hpp"
#include "character/character_test.hpp"
#include "character/input/input_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graph/task.hpp"
#include "engine/render/material.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;
using ActorTest = CharacterTest;

/// Writes down what it is called for.
class DiaryAbility : public CharacterAbility {
public:
    static void Describe(Type<DiaryAbility>& type);
    // Empties the diary while reading it, so each check sees only what came since the last one.
    // The text is shared by all DiaryAbility components, which is what makes their order visible.
    static std::string Take() { return std::exchange(RunState<std::string>::Get(), {}); }

    void EarlyProcessAbility() override { Note('e'); }
    void ProcessAbility() override { Note('m'); }
    void LateProcessAbility() override { Note('l'); }
    void EarlyFixedProcessAbility() override { Note('E'); }
    void FixedProcessAbility() override { Note('M'); }
    void LateFixedProcessAbility() override { Note('L'); }
    void OnHit() override { Note('h'); }

    std::string mark;

private:
    // One entry is the pass letter and then the mark, such as E2. Capitals are the fixed-step
    // passes, small letters the frame passes, and h is a hit.
    void Note(char pass) { RunState<std::string>::Get() += pass + mark; }
};

// Makes mark a field that the scene text can set, so two abilities on one character can be told
// apart.
ENGINE_TYPE(DiaryAbility, CharacterAbility) { type.FIELD(mark); }

TEST_F(ActorTest, AbilitiesRunInOrderWhileEnabled) {
    LoadYard(R"(
- use: Character/Plain
  components:
    - DiaryAbility: {mark: "1", _executionOrder: 2147483647}
    - DiaryAbility: {mark: "2", _executionOrder: -3, AbilityPermitted: false})");
    // Each pass goes through both abilities before the next begins, lowest order first. The orders
    // are -3 and the largest int, whose difference does not fit an int, so they must be compared
    // and not subtracted. AbilityPermitted: false does not keep the second from being called.
    EXPECT_EQ(DiaryAbility::Take(), "E2E1M2M1L2L1e2e1m2m1l2l1");

    DiaryAbility& first = Get<DiaryAbility>("Plain");
    // -4 is below the other's -3, so the pair has to change places although both are already
    // running.
    first.SetExecutionOrder(-4);
    Steps();
    EXPECT_EQ(DiaryAbility::Take(), "E1E2M1M2L1L2e1e2m1m2l1l2");

    first.SetEnabled(false);
    Steps();
    // The hit reaches the diary at once, without a step. The disabled ability gets neither the
    // passes nor the hit.
    Get<Health>("Plain").Damage(1, nullptr, 0, 0);
    EXPECT_EQ(DiaryAbility::Take(), "E2M2L2e2m2l2h2");
}

TEST_F(ActorTest, OnlyPlayersLinkToTheLastManagerWithTheirId) {
    LoadYard(R"(
- {name: First, components: [KelbotInputManager]}
- {name: Second, components: [KelbotInputManager]}
- {name: Other, components: [KelbotInputManager: {PlayerID: Player2}]}
- {use: Character/Player}
- {use: Character/Plain, set: {CharacterPhysics2D.PlayerID: Player1}})");
    // First and Second have the same id, and the later one wins. Plain carries Player1 too but
    // gets no link, because the id alone does not make it a player.
    EXPECT_EQ(Get<Character>("Player").LinkedInputManager.Get(), &Get<InputManager>("Second"));
    EXPECT_FALSE(Get<Character>("Plain").LinkedInputManager);
}

TEST_F(ActorTest, ADeadPlayerStaysAndRespawnsFacingItsSpawnDirection) {
    LoadYard(R"(
- {name: Spot, position: [3, 2]}
- use: Character/Player
  components: [DamageOnTouch]
  set: {CharacterPhysics2D.DirectionOnSpawn: Left, Health: {DestroyOnDeath: true, InitialHealth: 4}}
- {use: Character/Plain, position: [5, 0], set: {Health.DestroyOnDeath: true}})");
    Character& player = Get<Character>("Player");
    EXPECT_FALSE(player.IsFacingRight());

    Get<Health>("Player").Damage(99, nullptr, 0, 0);
    Get<Health>("Plain").Damage(99, nullptr, 0, 0);
    EXPECT_TRUE(player.ConditionState.Is(CharacterConditions::Dead));
    // Both have DestroyOnDeath set and both take deadly damage, but only Plain is switched off.
    // The player has to stay active to be respawned.
    EXPECT_TRUE(Find("Player").ActiveSelf());
    EXPECT_FALSE(Find("Plain").ActiveSelf());

    player.RespawnAt(Find("Spot").GetTransform(), Face::Right);
    EXPECT_TRUE(player.ConditionState.Is(CharacterConditions::Normal));
    // The Right passed to RespawnAt gives way to the character's own DirectionOnSpawn, which is
    // Left.
    EXPECT_FALSE(player.IsFacingRight());
    EXPECT_THAT(Body("Player").Position(), IsNear(3, 2));
    // Health returns to InitialHealth, which is 4 here.
    EXPECT_EQ(Get<Health>("Player").CurrentHealth, 4);
    EXPECT_FALSE(Get<Health>("Player").Invulnerable());
}

TEST_F(ActorTest, ATurnTellsTheCharacterFirstAndMovesTheModelLast) {
    LoadYard("- {use: Character/Plain, components: [CharacterModelFacing: {character: ., model: Model}]}");
    CharacterModelFacing& facing = Get<CharacterModelFacing>("Plain");
    const Transform& model = Find("Model").GetTransform();

    facing.OnBeginTurning(Face::Left);
    EXPECT_FALSE(Get<Character>("Plain").IsFacingRight());
    EXPECT_EQ(facing.GetTurningState(), TurningState::TurningToLeft);
    // Between begin and end the character already faces left while the model still points right.
    // Code that runs during a turn must not take one for the other.
    EXPECT_THAT(model.Right().XY(), IsNear(1, 0));
    facing.OnEndTurning(Face::Left);
    EXPECT_EQ(facing.GetTurningState(), TurningState::Left);
    EXPECT_THAT(model.Right().XY(), IsNear(-1, 0));

    facing.facingMethod = CharacterModelFacing::FacingMethod::ScaleX;
    facing.scale = {2, 3, 1};
    facing.ApplyTransform();
    // Applied twice to show that the scale is not multiplied in again. The sizes 0.75 and 1.125
    // are still as 2 to 3, the ratio of the scale used once, and x is negative because the
    // character faces left.
    facing.ApplyTransform();
    EXPECT_THAT(model.LocalScale().XY(), IsNear(-0.75f, 1.125f));
}

TEST(FaceUtilTest, TurnsAndRefusesUnknownValues) {
    EXPECT_EQ(Face4WayUtil::TurnClockwise(Face4Way::Down), Face4Way::Left);
    EXPECT_EQ(Face4WayUtil::TurnAntiClockwise(Face4Way::Left), Face4Way::Down);
    EXPECT_EQ(Face4WayUtil::Flip(Face4Way::Up), Face4Way::Down);
    // 4, 2 and 9 lie outside their enums. The helpers throw instead of wrapping round, and each of
    // the three has its own kind of exception.
    EXPECT_THROW(Face4WayUtil::Flip(Face4Way{4}), ArgumentError);
    EXPECT_THROW(FaceUtil::ToName(Face{2}), RangeError);
    EXPECT_THROW(TurningStateUtil::ToFace(TurningState{9}), Error);
}

TEST_F(ActorTest, EyesLookAtTheirTargetByAtMostAUnit) {
    LoadYard(R"(
- {name: Target, position: [0, 1]}
- name: Eyes
  components:
    - Animator: {controller: {parameters: {LookAtX: float, LookAtY: float}, states: {wait: {}}}}
    - AnimatorEyeController: {animator: ., eyeCenter: ., lookAt: Target, sharpness: 0.5})");
    // The target is 1 away and sharpness is 0.5, which gives 0.5.
    EXPECT_FLOAT_EQ(Get<Animator>("Eyes").GetFloat("LookAtY"), 0.5f);
    MoveTo("Target", {-6, 0});
    Frames();
    // 6 to the left times 0.5 is -3, cut to -1. Limiting the distance before applying sharpness
    // would give -0.5 instead.
    EXPECT_FLOAT_EQ(Get<Animator>("Eyes").GetFloat("LookAtX"), -1);
}

TEST_F(ActorTest, TheDamageFlashPlaysItsCurveThenCallsBack) {
    LoadYard("- use: Character/Plain");
    const Asset<Material> material = MakeAsset<Material>();
    int finished = 0;
    Component& runner = Get<Character>("Plain");
    // An empty curve has nothing to play and does not call back, so the final count of 1 belongs
    // to the second flash alone.
    runner.Start(CharacterUtility::TaskDamaged({}, material, [&] { ++finished; }));
    runner.Start(CharacterUtility::TaskDamaged(Curve::Linear(0, 1, 0.3f, 0.5f), material, [&] { ++finished; }));
    Wait(0.15);
    // Halfway along 0.3 seconds the curve from 1 to 0.5 stands at 0.75. The tolerance allows for
    // where the frames fall.
    EXPECT_NEAR(material->GetFloat("_Alpha"), 0.75f, 0.05f);
    EXPECT_EQ(finished, 0);
    Wait(0.25);
    // The flash clears its alpha when it ends; the curve itself would have left 0.5.
    EXPECT_EQ(material->GetFloat("_Alpha"), 0);
    EXPECT_EQ(finished, 1);
}

// Ends as soon as it starts, so each tick of the graph leaves one message and the log counts
// ticks.
class CountedTask : public ActionTask {
    void OnStart() override {
        Log::Message("task ran");
        End();
    }
};

ENGINE_SUBTYPE(CountedTask);

TEST_F(ActorTest, ATickerRunsItsGraphInTheChosenPassesUntilDisabled) {
    LoadYard(R"(
- use: Character/Plain
  components:
    - Blackboard
    - BehaviourTreeOwner: {graph: {tree: CountedTask}}
    - CharacterUpdateBehaviourTree: {behaviourTreeOwner: ., executeOnLateFixedUptate: true})");
    // One run comes from the pass the ticker uses by default and one from the late fixed pass
    // switched on in the scene.
    EXPECT_EQ(Logged("task ran"), 2);
    Get<CharacterGraphTicker>("Plain").SetEnabled(false);
    // Enabling the ticker again does not bring the graph back: three more steps add no message.
    Get<CharacterGraphTicker>("Plain").SetEnabled(true);
    Steps(3);
    EXPECT_EQ(Logged("task ran"), 2);
}

}  // namespace
}  // namespace kelbot
