/*
 * Declares a boss enemy that a graph drives from outside, naming actions, conditions, states and
 * variables by integer ids. Shots and jumps are requested by raising a status, which a routine
 * works off while the graph polls it. The choices behind a jump or stone fall sit in private
 * fields that the graph writes as variables, so they have to be set before the action that uses
 * them. The main state machine advances in the fixed step and turning in the late fixed step,
 * while a second machine holds the battle state.
 */
#pragma once

#include "core/contracts/commandable.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"

namespace kelbot {

class CharacterAnimatorBoss00;
class CharacterBreakablePartByHealth;
class CharacterEnemyBoss00Settings;
class CharacterModelFacing;
class DustSpawner2OnDeath;
class VFX;

/// The boss. A graph decides the fight through numbered commands, and this carries them out: it jumps between the
/// arena's zones, shakes stones loose, fires its cannon and opens its weak point.
class CharacterEnemyBoss00 : public CharacterEnemy,
                             public ICommandableAction,
                             public ICommandableCondition,
                             public ICommandableState,
                             public ICommandableTurning,
                             public ICommandableVariableInteger {
public:
    // The numbers are what a graph passes in, so renumbering a member changes which action an
    // existing number starts. The three block jumps carry their target in the id, while the two
    // custom jumps take theirs from a variable.
    enum class ActionID {
        FireBulletToPlayer = 0,
        JumpFallStone = 100,
        JumpMoveLeftBlock = 200,
        JumpMoveCenterBlock = 201,
        JumpMoveRightBlock = 202,
        CustomJumpMove = 210,
        CustomJumpMoveSub = 211,
        WeakPointOpen = 300,
        WeakPointClose = 301,
        PlayBossIntro = 1000,
    };
    enum class ConditionID {
        PlaceIsLeftBlock = 100,
        PlaceIsCenterBlock = 101,
        PlaceIsRightBlock = 102,
        PlayerIsLeftBlock = 200,
        PlayerIsCenterBlock = 201,
        PlayerIsRightBlock = 202,
        PlayerIsIntroBlock = 210,
        AnimatorIsPlaying_Damaged = 400,
    };
    // The values 0 and 1 also serve as row numbers in the state tables, so the order here has to
    // match the order of the rows there.
    enum class StateGroupID { MainStateID, BattleStateID };
    // Starts at 1, so 0 names no main state and a request to change to it is ignored. The battle
    // states start at 0, where 0 is Inactive.
    enum class MainStateID { WaitForSpawn = 1, Spawning, Battle, Death };
    enum class BattleStateID { Inactive, Battle, Damage };
    enum class VariableID {
        JumpHeight,
        JumpTime,
        JumpTargetZone,
        StoneFallTargetZone,
        /// A second name for `JumpMoveSubTargetZoneID`.
        JumpMoveMainTargetPosition,
        JumpMoveSubTargetZoneID,
    };
    // The two modes count in opposite directions: 0 is the High jump but the Short time. A graph
    // that writes 2 to both asks for a Low jump with a Long time.
    enum class JumpHeightMode { High, Middle, Low };
    enum class JumpTimeMode { Short, Middle, Long };
    // Left is -1, so Center is 0 and Right is 1. A graph that writes these as integers has to use
    // -1 to 1, not 0 to 2.
    enum class Zone { Left = -1, Center, Right };

    using MainStateMachine = StateMachine<MainStateID>;
    using MainStateMachineOwner = StateMachineOwnerWithFixedTimeEllapsed<MainStateID, MainStateMachine>;
    using BattleStateMachine = StateMachine<BattleStateID>;
    using BattleStateMachineOwner = StateMachineOwner<BattleStateID, BattleStateMachine>;

    static void Describe(Type<CharacterEnemyBoss00>& type);

    void Initialization() override;
    // Advances the main machine alone. The battle machine has its own owner and is not executed
    // from here.
    void FixedProcessAbility() override { mainFsmOwner.Execute(); }
    void LateFixedProcessAbility() override { StepTaskTurning(); }

    MainStateID MainState() const { return mainFsmOwner.GetCurrentStateID(); }
    BattleStateID BattleState() const { return battleFsmOwner.GetCurrentStateID(); }
    /// Lets the graph hold back while the game is over.
    bool PlayerHasControls() const;

    // These four only ask: the action's routine takes the work up at its next fixed step.
    void StartFireBulletToPlayer() { statusFireBulletToPlayer = TaskStatus::Running; }
    // The status turns to Running at the moment of the request, not when the routine picks it up.
    // A graph that polls straight after the command therefore doesn't mistake the Success of an
    // earlier jump for the end of this one.
    void StartJumpFallStone() { statusFallStone = TaskStatus::Running; }
    void StartJumpMove(Zone targetPosition);
    void StartJumpMoveSub(int zoneID);

    void StartWeakPointOpen();
    void StartWeakPointClose() { SetWeakPointOpen(false); }
    void StartTurn(Face face, bool immediate);

    // Accepts every id, even one that names no action. Such an id then does nothing in
    // `ExecuteCommandAction`, while asking for its status ends in the invalid-switch helper.
    bool CanCommandAction(int) override { return true; }
    void ExecuteCommandAction(int actionId) override;
    TaskStatus GetExecutingCommandStatusAction(int actionId) override;
    std::span<const int> GetCommandableActionIDs() override;
    std::span<const std::string> GetCommandableActionNames() override;
    std::span<const std::string> GetCommandableActionTooltips() override;

    bool ExecuteCommandCondition(int conditionId) override;
    std::span<const int> GetCommandableConditionIDs() override;
    std::span<const std::string> GetCommandableConditionNames() override;

    void ExecuteCommandableChangeState(int stateGroupId, int stateId) override;
    bool IsCommandableCurrentState(int stateGroupId, int stateId) override;
    int GetCommandableCurrentStateID(int stateGroupId) override;
    std::span<const int> GetCommandableStateGroupIDs() override;
    std::span<const std::string> GetCommandableStateGroupNames() override;
    std::span<const int> GetCommandableStateIDs(int stateGroupId) override;
    std::span<const std::string> GetCommandableStateNames(int stateGroupId) override;

    bool CanCommandTurn() override;
    TurningState GetCommandTurningState() override;
    void ExecuteCommandTurn(Face faceTo, bool immediate) override { StartTurn(faceTo, immediate); }

    void SetCommandableVariableInteger(int variableId, int value) override;
    int GetCommandableVariableInteger(int variableId) override;
    const ICommandableVariableDatabase& GetCommandableVariableDatabase() override;
    std::span<const TypeInfo* const> GetCommandabelVariableTypes();
    std::span<const int> GetCommandableVariableIDs();
    std::span<const std::string> GetCommandableVariableNames();

    // Has to be set before a graph asks where the player is, since those conditions read their
    // zone ids from it.
    Ref<CharacterEnemyBoss00Settings> settings;
    Ref<CharacterAnimatorBoss00> animatorBoss;
    /// A shot leaves along its -x.
    Ref<Transform> cannonNozzle;
    Ref<Transform> cannonRotator;
    /// Turns with the rotator, and has its +x along the shot.
    Ref<Transform> cannonRotatorForward;
    Ref<SceneObject> prefabProjectile;
    /// Once it has broken off, the cannon fires no more.
    Ref<CharacterBreakablePartByHealth> cannonPreRequimentPart;
    Ref<SceneObject> prefabJumpStompAttackArea;
    Ref<VFX> vfxPrefabOnDeath;
    Ref<Transform> vfxOnDeathSpawnAnchor;
    std::vector<Ref<DustSpawner2OnDeath>> dustSpawners2OnDeath;
    Ref<Transform> introCenterTransform;
    /// The weak point's, which can be damaged only while it is open.
    Ref<Health> m_heartHealth;
    /// The strength of the red tint over the seconds after a hit.
    Curve damagedRedCurve;

protected:
    void OnHit() override;
    void OnDeath() override;

    void WriteCommandableVariable(int variableId, const TypeInfo& type, const void* value) override;
    void ReadCommandableVariable(int variableId, const TypeInfo& type, void* value) override;

private:
    // Nested in the class, so that it may take pointers to the private fields that the graph's
    // variables reach.
    struct CommandTables;
    struct Arc {
        float time = 0;
        float height = 0;
    };

    static const CommandTables& Tables();

    void InitializeFSM();
    void EnterDeath();
    void ExecuteDeath();
    void EnterDamage();

    Routine TaskJumpMove();
    Routine TaskJumpMoveSub();
    Routine TaskJumpFallStone();
    Routine Crouch();
    // `arcNow` is a member function rather than a finished `Arc`, so the time and height can be
    // asked for during the flight instead of being fixed by the caller. `JumpArc` and `HopArc`
    // both fit its signature.
    Routine Fly(Vector3 end, Arc (CharacterEnemyBoss00::*arcNow)() const);
    Routine JumpAndLand(Vector3 end);
    // Time comes first, as in `Arc`. Both are floats, so swapping them would still compile and
    // turn a height into seconds.
    Arc JumpArc() const { return {GetJumpTime(), GetJumpHeight()}; }
    Arc HopArc() const;
    float GetJumpTime() const;
    float GetJumpHeight() const;
    Vector3 GetJumpToEndPosition(Zone zone) const;
    void JumpLandingEarthShake();
    void SpawnFallableStone();

    Routine TaskFireBulletToPlayer();
    /// Turns the cannon by one step, and says whether it is on target.
    bool SubTaskBerryCannonLookAtPlayer();
    void FireBerryCannon();
    bool IsCannonBrokenOff() const;

    void SetWeakPointOpen(bool open);
    void StepTaskTurning();
    void EndTurnOncePlayed(Face face);
    Face GetAnimatorFacing(Face worldFacing) const;
    CharacterModelFacing& ModelFacing() const;

    Routine TaskDamaged();
    Routine TaskBossIntro();

    MainStateMachineOwner mainFsmOwner;
    BattleStateMachineOwner battleFsmOwner;

    // The defaults are what a custom jump uses when a graph has written nothing: High, Short and
    // the center zone.
    JumpHeightMode _jumpHeightMode = JumpHeightMode::High;
    JumpTimeMode _jumpTimeMode = JumpTimeMode::Short;
    Zone _jumpTargetPosition = Zone::Center;
    Zone _stoneFallPosition = Zone::Center;
    int _jumpMoveSubTargetZoneID = 0;

    /// A jump to a sub zone leaves both as the last jump to a main zone set them.
    Zone lastJumpLandingPosition = Zone::Center;
    Zone currentJumpMoveTargetPosition = Zone::Center;
    Face wantToFace = Face::Left;
    bool turnImmediate = false;

    // Each status starts as Success, so an action that was never requested reads as finished
    // rather than as busy.
    TaskStatus statusFallStone = TaskStatus::Success;
    TaskStatus statusFireBulletToPlayer = TaskStatus::Success;
    TaskStatus statusBossIntro = TaskStatus::Success;
    TaskStatus statusJumpMove = TaskStatus::Success;
    TaskStatus statusJumpMoveSub = TaskStatus::Success;

    std::vector<Ref<Collider2D>> cachedCollidersSelf{1};
    std::vector<Ref<Collider2D>> cachedCollidersShot{1};
};

}  // namespace kelbot
