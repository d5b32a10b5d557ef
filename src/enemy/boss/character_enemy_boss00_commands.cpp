// What the boss offers a graph: its actions, conditions, states and variables, by number.

#include "behaviour/command/commandable_variable_database.hpp"
#include "character/actor/character_utility.hpp"
#include "character/physics/collider_2d_zone.hpp"
#include "enemy/boss/character_animator_boss00.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "enemy/boss/character_enemy_boss00_settings.hpp"
#include "player/hero/character_dodaz.hpp"
#include "util/enums/fast_enum_engine.hpp"

namespace kelbot {

using Boss = CharacterEnemyBoss00;

namespace {

// Marks the three block jumps as outdated in their tooltips. They still run when commanded,
// through the same `StartJumpMove` as the custom jump.
constexpr const char* ObsoleteTooltip = "(このコマンドは旧式です。使わないでください。)";

// Tests one point, the hero's position, not the hero's whole body: a hero who merely reaches into
// the zone with an arm counts as outside. If the zone or the hero can't be found the answer is
// false, so a false answer doesn't prove that the hero is elsewhere.
bool IsDodazOverwrapsZone(int zoneId) {
    const Collider2DZone* zone = Collider2DZone::GetZone(ZoneTag::Boss00, zoneId);
    const CharacterDodaz* hero = CharacterUtility::FindDodaz();
    return zone && hero && zone->OverlapPoint(hero->GetTransform().Position());
}

// Builds a status for actions that keep no status field of their own and are judged by what the
// animator is playing.
TaskStatus RunningWhile(bool busy) { return busy ? TaskStatus::Running : TaskStatus::Success; }

// Picks a group's row, checking the number first because it comes from the caller and would
// otherwise index past the array. Group 1 gives the battle row, while 2 or -1 goes to the
// exception helper. The result is a reference, so a span made from it points into the table itself
// and not into a copy.
template <class Row>
const Row& RowOfGroup(const std::array<Row, 2>& rows, int stateGroupId) {
    if (stateGroupId < 0 || stateGroupId >= std::ssize(rows)) ExeptionHelper::ArgumentOutOfRange("stateGroupId");
    return rows[stateGroupId];
}

}  // namespace

// Repeats the members of the enumeration, so a new action belongs here, in both text lists below
// and in the two action switches. Without a case in `ExecuteCommandAction` it would do nothing,
// and without one in `GetExecutingCommandStatusAction` polling it would end in the invalid-switch
// helper.
ENGINE_ENUM(CharacterEnemyBoss00::ActionID, FireBulletToPlayer, JumpFallStone, JumpMoveLeftBlock, JumpMoveCenterBlock,
            JumpMoveRightBlock, CustomJumpMove, CustomJumpMoveSub, WeakPointOpen, WeakPointClose, PlayBossIntro);
ENGINE_ENUM_TEXTS(CharacterEnemyBoss00::ActionID, EnumNameAttribute::kind,
                  {FireBulletToPlayer, "射撃/プレイヤー狙い"}, {JumpFallStone, "落石ジャンプ"},
                  {JumpMoveLeftBlock, "[旧式]/ジャンプ踏みつけ移動/左ブロックへ"},
                  {JumpMoveCenterBlock, "[旧式]/ジャンプ踏みつけ移動/中央ブロックへ"},
                  {JumpMoveRightBlock, "[旧式]/ジャンプ踏みつけ移動/右ブロックへ"},
                  {CustomJumpMove, "ジャンプ移動/メインゾーンにジャンプ移動"},
                  {CustomJumpMoveSub, "ジャンプ移動/サブゾーンにジャンプ移動"}, {WeakPointOpen, "弱点/開く"},
                  {WeakPointClose, "弱点/閉じる"}, {PlayBossIntro, "イントロ"});
ENGINE_ENUM_TEXTS(CharacterEnemyBoss00::ActionID, EnumTooltipAttribute::kind,
                  {FireBulletToPlayer, "大砲をプレイヤーに向けて一発撃ちます。"},
                  {JumpFallStone, "その場で跳ねて、「落石地点」に石を落とします。"},
                  {JumpMoveLeftBlock, ObsoleteTooltip}, {JumpMoveCenterBlock, ObsoleteTooltip},
                  {JumpMoveRightBlock, ObsoleteTooltip},
                  {CustomJumpMove, "「ジャンプ高さ」と「ジャンプ滞空時間」で、「ジャンプ着地地点」へ跳びます。"},
                  {CustomJumpMoveSub,
                   "「ジャンプ高さ」と「ジャンプ滞空時間」で、「ジャンプ移動（サブ）着地地点ゾーンID」のゾーンへ跳びます。"},
                  {WeakPointOpen, "弱点を開き、ダメージを受けるようにします。"},
                  {WeakPointClose, "弱点を閉じ、ダメージを受けないようにします。"},
                  {PlayBossIntro, "登場演出を再生します。終わるまで操作は止まります。"});

ENGINE_ENUM(CharacterEnemyBoss00::ConditionID, PlaceIsLeftBlock, PlaceIsCenterBlock, PlaceIsRightBlock,
            PlayerIsLeftBlock, PlayerIsCenterBlock, PlayerIsRightBlock, PlayerIsIntroBlock, AnimatorIsPlaying_Damaged);
ENGINE_ENUM_TEXTS(CharacterEnemyBoss00::ConditionID, EnumNameAttribute::kind, {PlaceIsLeftBlock, "自分の位置/左区画"},
                  {PlaceIsCenterBlock, "自分の位置/中区画"}, {PlaceIsRightBlock, "自分の位置/右区画"},
                  {PlayerIsLeftBlock, "プレイヤーの位置/左区画"}, {PlayerIsCenterBlock, "プレイヤーの位置/中区画"},
                  {PlayerIsRightBlock, "プレイヤーの位置/右区画"}, {PlayerIsIntroBlock, "プレイヤーの位置/イントロ区画"},
                  {AnimatorIsPlaying_Damaged, "アニメーション状態/ダメージモーション中"});

ENGINE_ENUM(CharacterEnemyBoss00::StateGroupID, MainStateID, BattleStateID);
ENGINE_ENUM(CharacterEnemyBoss00::MainStateID, WaitForSpawn, Spawning, Battle, Death);
ENGINE_ENUM(CharacterEnemyBoss00::BattleStateID, Inactive, Battle, Damage);
ENGINE_ENUM(CharacterEnemyBoss00::VariableID, JumpHeight, JumpTime, JumpTargetZone, StoneFallTargetZone,
            JumpMoveMainTargetPosition, JumpMoveSubTargetZoneID);
ENGINE_ENUM(CharacterEnemyBoss00::JumpHeightMode, High, Middle, Low);
ENGINE_ENUM(CharacterEnemyBoss00::JumpTimeMode, Short, Middle, Long);
ENGINE_ENUM(CharacterEnemyBoss00::Zone, Left, Center, Right);

/// The lists that all bosses share. They hold no values of a run, so they outlast it.
struct Boss::CommandTables {
    using Texts = std::vector<std::string>;

    // The fields below have their initializers run before this body, so the database already
    // exists when the first variable is registered. `Startup` comes last, once the full set of
    // variables is in place.
    CommandTables() {
        Register(VariableID::JumpHeight, "ジャンプ高さ", &Boss::_jumpHeightMode);
        Register(VariableID::JumpTime, "ジャンプ滞空時間", &Boss::_jumpTimeMode);
        Register(VariableID::JumpTargetZone, "ジャンプ着地地点", &Boss::_jumpTargetPosition);
        Register(VariableID::StoneFallTargetZone, "落石地点", &Boss::_stoneFallPosition);
        Register(VariableID::JumpMoveMainTargetPosition, "ジャンプ移動（メイン）着地地点", &Boss::_jumpMoveSubTargetZoneID);
        Register(VariableID::JumpMoveSubTargetZoneID, "ジャンプ移動（サブ）着地地点ゾーンID", &Boss::_jumpMoveSubTargetZoneID);
        variableDatabase.Startup();
    }

    /// To a graph every variable is an int; one that is stored as an enumeration also lists its members.
    template <class Stored>
    void Register(VariableID id, std::string name, Stored Boss::*field) {
        // The lambdas capture a pointer to member, not a boss, and receive the boss on each call.
        // That is what lets one database serve every boss. The setter casts without checking the
        // range: -1 written to the jump target becomes `Zone::Left`, but 7 would be stored as a
        // zone without a name, so callers should keep to the listed values.
        variableDatabase.Register<int>(
            id, std::move(name), [field](Boss& boss) { return static_cast<int>(boss.*field); },
            [field](Boss& boss, int value) { boss.*field = static_cast<Stored>(value); });
        // Decided at compile time, so the enumeration helpers are not instantiated for a plain
        // int. The sub zone id therefore stays a free number with no list of choices.
        if constexpr (std::is_enum_v<Stored>) {
            variableDatabase.EnumOverride(id, FastEnum<Stored>::GetIntValues(), FastEnumEngine<Stored>::GetNicifiedNames());
        }
    }

    CommandableVariableDatabase<Boss> variableDatabase;
    Texts _ActionCommandNames = FastEnumEngine<ActionID>::GetEnumNameAttributes();
    Texts _ActionCommandTooltips = FastEnumEngine<ActionID>::GetEnumTooltipAttributes();
    Texts _ConditionCommandNames = FastEnumEngine<ConditionID>::GetEnumNameAttributes();
    Texts _StateGroupNames = FastEnumEngine<StateGroupID>::GetNicifiedNames();
    // Row 0 holds the main states and row 1 the battle states, following the numbers of
    // `StateGroupID`. The ids below use the same order, and all three have to change together, or
    // a group would show another group's states.
    std::array<Texts, 2> _StateNames{FastEnumEngine<MainStateID>::GetNicifiedNames(),
                                     FastEnumEngine<BattleStateID>::GetNicifiedNames()};
    std::array<std::vector<int>, 2> _StateIDs{FastEnum<MainStateID>::GetIntValues(),
                                              FastEnum<BattleStateID>::GetIntValues()};
};

const Boss::CommandTables& Boss::Tables() {
    // Built on the first call and kept until the program ends. The spans handed out by the getters
    // point into it, so they stay valid even after the boss they were asked from is gone.
    static const CommandTables tables;
    return tables;
}

// Actions

void Boss::ExecuteCommandAction(int actionId) {
    // An id without a case falls through and does nothing, with no error. The calls return at
    // once; the graph learns of the end by polling `GetExecutingCommandStatusAction` with the same
    // id.
    switch (static_cast<ActionID>(actionId)) {
        case ActionID::FireBulletToPlayer: return StartFireBulletToPlayer();
        case ActionID::JumpFallStone: return StartJumpFallStone();
        case ActionID::JumpMoveLeftBlock: return StartJumpMove(Zone::Left);
        case ActionID::JumpMoveCenterBlock: return StartJumpMove(Zone::Center);
        case ActionID::JumpMoveRightBlock: return StartJumpMove(Zone::Right);
        // The target is read now and passed by value, so the variable has to be written before the
        // command. Writing 1 to `JumpTargetZone` and then commanding 210 calls
        // `StartJumpMove(Zone::Right)`, and a later write doesn't change that argument.
        case ActionID::CustomJumpMove: return StartJumpMove(_jumpTargetPosition);
        case ActionID::CustomJumpMoveSub: return StartJumpMoveSub(_jumpMoveSubTargetZoneID);
        case ActionID::WeakPointOpen: return StartWeakPointOpen();
        case ActionID::WeakPointClose: return StartWeakPointClose();
        // Starts its routine directly, where shots and jumps raise a status for a routine to
        // notice.
        case ActionID::PlayBossIntro: Start(TaskBossIntro());
    }
}

TaskStatus Boss::GetExecutingCommandStatusAction(int actionId) {
    const auto action = static_cast<ActionID>(actionId);
    switch (action) {
        case ActionID::FireBulletToPlayer: return statusFireBulletToPlayer;
        case ActionID::JumpFallStone: return statusFallStone;
        // All jumps to a main zone share one status. Polling 200 while a jump commanded as 202 is
        // under way also reports Running, so the status tells that such a jump is going on, not
        // which one.
        case ActionID::JumpMoveLeftBlock:
        case ActionID::JumpMoveCenterBlock:
        case ActionID::JumpMoveRightBlock:
        case ActionID::CustomJumpMove: return statusJumpMove;
        case ActionID::CustomJumpMoveSub: return statusJumpMoveSub;
        // Opening counts as finished once the open loop plays, so the opening motion before it
        // still reads as Running.
        case ActionID::WeakPointOpen: return RunningWhile(!animatorBoss->IsPlayingWeakPointLoop());
        case ActionID::WeakPointClose:
            // Both tests are needed. Just after the command the animator may still be in the open
            // loop, and then it plays the closing motion; only when neither is playing is the
            // action done. With the closing test alone, a poll before the motion began would
            // report Success too early.
            return RunningWhile(animatorBoss->IsPlayingWeakPointLoop() || animatorBoss->IsPlayingWeakPointClose());
        case ActionID::PlayBossIntro: return statusBossIntro;
    }
    ExeptionHelper::InvalidSwitch("actionId", action);
}

std::span<const int> Boss::GetCommandableActionIDs() { return FastEnum<ActionID>::GetIntValues(); }
std::span<const std::string> Boss::GetCommandableActionNames() { return Tables()._ActionCommandNames; }
std::span<const std::string> Boss::GetCommandableActionTooltips() { return Tables()._ActionCommandTooltips; }

// Conditions

bool Boss::ExecuteCommandCondition(int conditionId) {
    switch (static_cast<ConditionID>(conditionId)) {
        // Answers from the zone recorded for the last main jump, not from the boss's measured
        // position. After a jump to the left zone and then one to a sub zone, this still says
        // left. The record starts as Center, so the center condition holds before any jump has
        // changed it.
        case ConditionID::PlaceIsLeftBlock: return lastJumpLandingPosition == Zone::Left;
        case ConditionID::PlaceIsCenterBlock: return lastJumpLandingPosition == Zone::Center;
        case ConditionID::PlaceIsRightBlock: return lastJumpLandingPosition == Zone::Right;
        // Measured afresh on each call, unlike the boss's own place. The zones are tested
        // independently, so none of these conditions may hold, or several at once if zones
        // overlap.
        case ConditionID::PlayerIsLeftBlock: return IsDodazOverwrapsZone(settings->leftZoneId);
        case ConditionID::PlayerIsCenterBlock: return IsDodazOverwrapsZone(settings->centerZoneId);
        case ConditionID::PlayerIsRightBlock: return IsDodazOverwrapsZone(settings->rightZoneId);
        case ConditionID::PlayerIsIntroBlock: return IsDodazOverwrapsZone(settings->introStartZoneId);
        case ConditionID::AnimatorIsPlaying_Damaged: return animatorBoss->IsPlayingDamage();
    }
    // An unknown condition counts as not met, so it can't be told apart from a known one that is
    // false.
    return false;
}

std::span<const int> Boss::GetCommandableConditionIDs() { return FastEnum<ConditionID>::GetIntValues(); }
std::span<const std::string> Boss::GetCommandableConditionNames() { return Tables()._ConditionCommandNames; }

// States

void Boss::ExecuteCommandableChangeState(int stateGroupId, int stateId) {
    // A number that names no state of its group would leave the machine with nothing to run.
    if (stateGroupId != 0 && stateGroupId != 1) return;
    // Runs after the group check because the id list sends an unknown group to the exception
    // helper. Group 0 with state 0 stops here, since the main states start at 1, while group 1
    // with state 0 passes and means Inactive.
    if (std::ranges::count(GetCommandableStateIDs(stateGroupId), stateId) == 0) return;
    switch (static_cast<StateGroupID>(stateGroupId)) {
        case StateGroupID::MainStateID: return mainFsmOwner.ChangeState(static_cast<MainStateID>(stateId));
        case StateGroupID::BattleStateID: return battleFsmOwner.ChangeState(static_cast<BattleStateID>(stateId));
    }
}

bool Boss::IsCommandableCurrentState(int stateGroupId, int stateId) {
    // The group is tested first, and `&&` stops there for an unknown one. The answer is then a
    // plain false, where `GetCommandableCurrentStateID` would end in the invalid-switch helper.
    return std::ranges::count(GetCommandableStateGroupIDs(), stateGroupId) > 0 &&
           GetCommandableCurrentStateID(stateGroupId) == stateId;
}

int Boss::GetCommandableCurrentStateID(int stateGroupId) {
    const auto group = static_cast<StateGroupID>(stateGroupId);
    switch (group) {
        case StateGroupID::MainStateID: return static_cast<int>(MainState());
        case StateGroupID::BattleStateID: return static_cast<int>(BattleState());
    }
    ExeptionHelper::InvalidSwitch("stateGroupId", group);
}

std::span<const int> Boss::GetCommandableStateGroupIDs() { return FastEnum<StateGroupID>::GetIntValues(); }
std::span<const std::string> Boss::GetCommandableStateGroupNames() { return Tables()._StateGroupNames; }

std::span<const int> Boss::GetCommandableStateIDs(int stateGroupId) {
    // Unlike the change of state, which ignores an unknown group, asking for its list is treated
    // as an error.
    return RowOfGroup(Tables()._StateIDs, stateGroupId);
}

std::span<const std::string> Boss::GetCommandableStateNames(int stateGroupId) {
    return RowOfGroup(Tables()._StateNames, stateGroupId);
}

// Variables

void Boss::WriteCommandableVariable(int variableId, const TypeInfo& type, const void* value) {
    // The shared tables stay unchanged: they only find the field by its id, and the value goes
    // into the boss passed as `this`. The variables are registered as int, whatever type the field
    // has.
    Tables().variableDatabase.WriteValue(variableId, this, type, value);
}

void Boss::ReadCommandableVariable(int variableId, const TypeInfo& type, void* value) {
    // An enumeration field comes out as its number, so a jump target of `Zone::Left` reads as -1.
    Tables().variableDatabase.ReadValue(variableId, this, type, value);
}

void Boss::SetCommandableVariableInteger(int variableId, int value) { SetCommandableVariable(variableId, value); }
int Boss::GetCommandableVariableInteger(int variableId) { return GetCommandableVariable<int>(variableId); }

const ICommandableVariableDatabase& Boss::GetCommandableVariableDatabase() { return Tables().variableDatabase; }

std::span<const TypeInfo* const> Boss::GetCommandabelVariableTypes() {
    return Tables().variableDatabase.GetVariableTypes();
}

std::span<const int> Boss::GetCommandableVariableIDs() { return Tables().variableDatabase.GetVariableIds(); }

std::span<const std::string> Boss::GetCommandableVariableNames() {
    return Tables().variableDatabase.GetVariableNames();
}

}  // namespace kelbot
