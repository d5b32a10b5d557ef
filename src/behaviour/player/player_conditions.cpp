/*
 * Graph conditions that put yes-or-no questions to the hero, the robot and the robot's components.
 * Each OnCheck asks afresh and stores no result, so an answer holds for the moment of the check
 * only. The two checks with a condition enum answer through a switch in OnCheck, while InfoText
 * looks up a text registered for the same value. A new enum value therefore touches the name list,
 * the text tables and the switch together.
 */
#include "behaviour/player/player_conditions.hpp"

#include "player/hero/character_dodaz_marker_deploy.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "util/enums/enum_util.hpp"

namespace kelbot::tasks {

// No task asks for a character's condition, so graphs read it as a field.
ENGINE_REGISTRATION = ValueAdapter::Register<CharacterConditions>();

ENGINE_TYPE(CheckCharacterInitialization, ConditionTask) { type.FIELD(dodaz).FIELD(kelbot); }

// The hero decides alone when he is set: if his abilities are not initialized the answer is false,
// even with a robot that is ready. The robot is asked only when the hero reference is empty. The
// conditional operator binds more loosely than &&, so the null test belongs to the robot's branch,
// and with both references empty the result is false.
bool CheckCharacterInitialization::OnCheck() {
    return dodaz ? dodaz->AbilityInitialized() : kelbot && kelbot->AbilityInitialized();
}

ENGINE_ENUM(CheckPlayerCondition::Condition, Null, IsPicking, CanPick, IsDeployingMarker, CanDeployMarker, IsTriggerGun,
            HasFixedFireDirection, PickingStateIsFreeHand, PickingStateIsLiftUp, PickingStateIsLifting,
            PickingStateIsLiftDown, PickingStateIsDropDown, PickingStateIsThrow, SlowMoving);
// The labels that InfoText shows. They are separate from SelectionNames in the header and may
// differ in wording: IsTriggerGun is 射撃時 here and 発砲時 there. A change to one table does not reach
// the other.
ENGINE_ENUM_TEXTS(CheckPlayerCondition::Condition, EnumNameAttribute::kind, {Null, "(未設定)"},
                  {IsPicking, "持ち上げ中"}, {CanPick, "持ち上げ可能"}, {IsDeployingMarker, "マーカー展開中"},
                  {CanDeployMarker, "マーカー展開可能"}, {IsTriggerGun, "射撃時"},
                  {HasFixedFireDirection, "射撃方向確定時"}, {PickingStateIsFreeHand, "持ち上げ状態/手ぶら"},
                  {PickingStateIsLiftUp, "持ち上げ状態/引き上げ中"},
                  {PickingStateIsLifting, "持ち上げ状態/持ち上げ完了"},
                  {PickingStateIsLiftDown, "持ち上げ状態/引き下げ中"},
                  {PickingStateIsDropDown, "持ち上げ状態/荷落とし中"}, {PickingStateIsThrow, "持ち上げ状態/投げ中"},
                  {SlowMoving, "低速移動中"});

ENGINE_TYPE(CheckPlayerCondition, ConditionTask) {
    type.Annotate(
        EditorNames{TaskCategoryNames::Kelbot_Character_PlayerHuman, "Check Player Condition(Player状態判定)",
                    "持ち上げ中/持ち上げ可否/マーカー展開中/"
                    "マーカー展開可否などプレイヤー特有の状態を確認します。\nこれらの条件は独立しているため、同時に満た"
                    "す場合があります。\n敵などと共通の機能はCheckCharacterConditionを使用してください。"});
    type.FIELD(condition);
}

bool CheckPlayerCondition::OnCheck() {
    using PickState = CharacterDodazPicker::PickState;
    // Shared by the six PickingState cases, each of which asks the picker's state machine about
    // the PickState of the same name.
    const auto picking = [this](PickState state) { return agent->picker->pickStateMachine.IsState(state); };
    // The picker and the marker part are used without a null test, so the hero must already have
    // them when the check runs.
    switch (condition) {
        case Condition::IsPicking: return agent->picker->isPicking();
        case Condition::CanPick: return agent->picker->canPick();
        case Condition::IsDeployingMarker: return agent->markerDeploy->IsDeoloyingMarker();
        case Condition::CanDeployMarker: return agent->markerDeploy->CanDeployMarker();
        case Condition::IsTriggerGun: return agent->TriggerGun();
        case Condition::HasFixedFireDirection: return true;
        case Condition::PickingStateIsFreeHand: return picking(PickState::FreeHand);
        case Condition::PickingStateIsLiftUp: return picking(PickState::LiftUp);
        case Condition::PickingStateIsLifting: return picking(PickState::Lifting);
        case Condition::PickingStateIsLiftDown: return picking(PickState::LiftDown);
        case Condition::PickingStateIsDropDown: return picking(PickState::DropDown);
        case Condition::PickingStateIsThrow: return picking(PickState::Throw);
        case Condition::SlowMoving: return agent->IsSlowMoving();
        // Null, the initial value, ends up here, so a check whose condition was not chosen simply
        // does not hold.
        default: return false;
    }
}

// Puts the label in bold after the agent: for IsPicking the result is the agent's text followed by
// が<b>持ち上げ中</b>.
std::string CheckPlayerCondition::InfoText() {
    return AgentText() + "が<b>" + EnumUtil::GetStringFromAttribute<EnumNameAttribute>(condition) + "</b>";
}

ENGINE_ENUM(CheckPlayerDavozCondition::Condition, IsSweepingAnyDust, IsPicked, IsHostile, HasAnyDustInScanRange,
            PickableIsNone, PickableIsLifted, PickableIsThrown, PickableIsWakeup);
// The first of three text tables for the same values: short labels here, then tooltips, then the
// sentences that InfoText fills in. A value should appear in all three.
ENGINE_ENUM_TEXTS(CheckPlayerDavozCondition::Condition, EnumNameAttribute::kind,
                  {IsSweepingAnyDust, "ダスト1つ以上を吸い込み中"}, {IsPicked, "OBSOLATE/持ち上げられ中"},
                  {IsHostile, "ライバル機"}, {HasAnyDustInScanRange, "ダスト1つ以上がスキャン範囲内"},
                  {PickableIsNone, "持ち上げ状態/なし"}, {PickableIsLifted, "持ち上げ状態/持ち上げられ"},
                  {PickableIsThrown, "持ち上げ状態/投げられ"}, {PickableIsWakeup, "持ち上げ状態/再起動中"});
ENGINE_ENUM_TEXTS(CheckPlayerDavozCondition::Condition, EnumTooltipAttribute::kind,
                  {IsSweepingAnyDust, "吸い込み動作中ならSuccess、それ以外ならFailedを返します。"},
                  {IsPicked, "プレイヤーに持ち上げられ中ならSuccess、それ以外ならFailedを返します。"},
                  {IsHostile, "ライバル機ならSuccess、それ以外ならFailedを返します。"},
                  {HasAnyDustInScanRange,
                   "スキャン範囲内にダストが1つ以上あればSuccess、それ以外ならFailedを返します。"},
                  {PickableIsNone, "持ち上げ状態と関係なければSuccess、それ以外ならFailedを返します。"},
                  {PickableIsLifted, "持ち上げられ中ならSuccess、それ以外ならFailedを返します。"},
                  {PickableIsThrown, "投げられ中ならSuccess、それ以外ならFailedを返します。"},
                  {PickableIsWakeup, "再起動中ならSuccess、それ以外ならFailedを返します。"});
// InfoText replaces {0} with the agent's text, so a sentence without the placeholder would no
// longer say which robot is meant. With an agent text of X, IsHostile reads (ダヴォズ)Xはライバル機.
ENGINE_ENUM_TEXTS(CheckPlayerDavozCondition::Condition, EnumFormatAttribute::kind,
                  {IsSweepingAnyDust, "{0}がダスト1つ以上を吸い込み中"}, {IsPicked, "{0}が持ち上げられ中"},
                  {IsHostile, "{0}はライバル機"}, {HasAnyDustInScanRange, "{0}がダスト1つ以上を発見"},
                  {PickableIsNone, "{0}が持ち上げられ系の状態ではない"}, {PickableIsLifted, "{0}が持ち上げられている"},
                  {PickableIsThrown, "{0}が投げられている"}, {PickableIsWakeup, "{0}が投げられ後の再起動中"});

ENGINE_TYPE(CheckPlayerDavozCondition, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "ダヴォズの状態を確認",
                              "ダヴォズのYES/NOで分かる状態を確認します。"});
    type.FIELD(condition);
}

// The dust questions go to the sweeping component and IsPicked to the pickable one, so the robot
// must have both by then. The Pickable questions go to the robot's own methods instead, and
// IsHostile reads a plain flag.
bool CheckPlayerDavozCondition::OnCheck() {
    switch (condition) {
        case Condition::IsSweepingAnyDust: return agent->sweeping->IsSweepingAnyDust();
        case Condition::IsPicked: return agent->pickable->IsLifted();
        case Condition::IsHostile: return agent->isHostile;
        case Condition::HasAnyDustInScanRange: return agent->sweeping->HasAnyDustInScanRange();
        case Condition::PickableIsNone: return agent->PickableIsNone();
        case Condition::PickableIsLifted: return agent->PickableIsLifted();
        case Condition::PickableIsThrown: return agent->PickableIsThrown();
        default: Log::Error("This Can Not Be Happen! : " + TypeOf<CheckPlayerDavozCondition>().name); return false;
    }
}

std::string CheckPlayerDavozCondition::InfoText() {
    return "(ダヴォズ)" + Format(EnumUtil::GetStringFromAttribute<EnumFormatAttribute>(condition), AgentText());
}

ENGINE_TYPE(CheckKelbotDustScaned, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "(ダヴォズ)ダストを知覚した？",
                              "ダストが知覚範囲内にあるか？"});
}

// The agent is the sweeping component itself, so the call is direct. The HasAnyDustInScanRange
// condition above asks the method of that name by way of the robot.
bool CheckKelbotDustScaned::OnCheck() { return agent->HasAnyDustInScanRange(); }

ENGINE_TYPE(CheckKelbotHasAnyDustInForwardSide, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "(ダヴォズ)前方に吸えるダストがある？",
                              "ダストが知覚範囲内の前方にあるか？"});
}

// By its tooltip this is the narrower question: the dust must be in range and also in front. A
// graph that only needs to know of dust in range should use the check above.
bool CheckKelbotHasAnyDustInForwardSide::OnCheck() { return agent->HasAnyDustInForwardSide(); }

ENGINE_TYPE(CheckKelbotPicked, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_PlayerKelbot, "(ダヴォズ)持ち上げられ中？",
                              "プレイヤーに持ち上げられている状態か？"});
}

// Asks the pickable component directly, where the IsPicked condition calls IsLifted through the
// robot.
bool CheckKelbotPicked::OnCheck() { return agent->IsLifted(); }

}  // namespace kelbot::tasks
