/*
 * Answers yes-or-no questions about a character's health, movement, collisions and facing for a
 * behaviour graph. Each OnCheck() only reads the agent and the condition's own settings and stores
 * nothing, so the answer belongs to the moment of the call. InfoText() builds the node's label
 * from the same settings, partly through text tables attached to the enums. A new enumerator in
 * such an enum therefore needs its entry in ENGINE_ENUM, in the text tables and in the switch.
 */
#include "behaviour/character/state_conditions.hpp"

#include "character/actor/character_utility.hpp"
#include "character/animation/face_util.hpp"
#include "util/collections/list_util.hpp"
#include "util/enums/enum_util.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(CheckIsDead, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "生死判定",
                              "ライフが0以下なら死亡と判断します。\nライフシステムが無いキャラクターを指定すると、fallb"
                              "ackの設定を採用します。"});
    type.FIELD(isDead).FIELD(fallbackIsSuccess);
}

bool CheckIsDead::OnCheck() {
    Health* health = nullptr;
    // A character without health returns the fallback as it is, without comparing it to isDead.
    // With fallbackIsSuccess true, both the dead and the alive question succeed for it.
    if (!CharacterUtility::TryGetHealth(*agent, health)) return fallbackIsSuccess;
    // Equality lets one flag ask both questions: for a living character the left side is false, so
    // isDead false gives true and isDead true gives false.
    return CharacterUtility::CurrentHealthIsDead(*health) == isDead;
}

std::string CheckIsDead::InfoText() {
    return (IsAgentOverridden() ? AgentText() + "が" : "") + (isDead ? "死亡" : "生存") + "しているとき";
}

ENGINE_TYPE(CheckCharacterMovementState, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement, "Character Movement State判定",
                              "キャラの移動ステートを判定します。"});
    type.FIELD(movementState);
}

bool CheckCharacterMovementState::OnCheck() { return agent->MovementState.CurrentState() == movementState; }

std::string CheckCharacterMovementState::InfoText() {
    // Finds the label by position, so both lists must keep the same order: Walking is at 2 and
    // gives the third label. A state outside the whitelist gives 6, one past the last label.
    const auto position = std::ranges::find(SelectionWhitelist, movementState) - SelectionWhitelist.begin();
    return AgentText() + "が<b>" + IListUtil::At(SelectionNames, static_cast<int>(position)) + "</b>のとき";
}

ENGINE_ENUM(CheckCharacterHorizontalMovementState::Condition, Null, IsStop, IsMovingRight, IsMovingLeft, WasMovedRight,
            WasMovedLeft, WantToMoveRight, WantToMoveLeft, WantToStop);
ENGINE_ENUM_TEXTS(CheckCharacterHorizontalMovementState::Condition, EnumNameAttribute::kind, {Null, "（条件未設定）"},
                  {IsStop, "現在停止中"}, {IsMovingRight, "現在右へ移動中"}, {IsMovingLeft, "現在左へ移動中"},
                  {WasMovedRight, "最後に行った移動は右"}, {WasMovedLeft, "最後に行った移動は左"},
                  {WantToMoveRight, "移動入力が右"}, {WantToMoveLeft, "移動入力が左"}, {WantToStop, "移動入力が停止"});
// Longer explanations, kept under their own attribute kind so that looking up a label does not
// return them. The Is entries speak of intended movement, the Want entries of input alone.
ENGINE_ENUM_TEXTS(
    CheckCharacterHorizontalMovementState::Condition, EnumTooltipAttribute::kind,
    {Null, "未設定。常にfalseを返します。"},
    {IsStop,
     "現在停止「しようとしている」ならtrue。これは強風範囲内や移動床の上にいる場合など外力で動いていても、停止しようと"
     "するならtrueになります。ただし最大移動速度が0のときは停止とみなします。それ以外はfalseを返します。"},
    {IsMovingRight,
     "現在右へ移動「しようとしている」ならtrue。これは強風範囲内や移動床の上にいる場合など外力により逆方向へ動いていて"
     "も、右へ移動しようとするならtrueになります。ただし最大移動速度が0のときは停止とみなします。それ以外はfalseを返し"
     "ます。"},
    {IsMovingLeft,
     "現在左へ移動「しようとしている」ならtrue。これは強風範囲内や移動床の上にいる場合など外力により逆方向へ動いていて"
     "も、左へ移動しようとするならtrueになります。ただし最大移動速度が0のときは停止とみなします。それ以外はfalseを返し"
     "ます。"},
    {WasMovedRight,
     "「現在右へ移動中」ならtrueを返します。「現在停止中」なら、最後に移動しようとした方向が右ならtrueを返します。それ"
     "以外はfalseを返します。"},
    {WasMovedLeft,
     "「現在左へ移動中」ならtrueを返します。「現在停止中」なら、最後に移動しようとした方向が左ならtrueを返します。それ"
     "以外はfalseを返します。"},
    {WantToMoveRight,
     "「AI/"
     "プレイヤーが右移動を入力中」ならtrueを返します。これは移動速度設定が0で移動禁止状態でも判定されます。それ以外はfa"
     "lseを返します。"},
    {WantToMoveLeft,
     "「AI/"
     "プレイヤーが左移動を入力中」ならtrueを返します。これは移動速度設定が0で移動禁止状態でも判定されます。それ以外はfa"
     "lseを返します。"},
    {WantToStop,
     "「AI/"
     "プレイヤーが移動入力をしていない」ならtrueを返します。これは移動速度設定が0で移動禁止状態でも判定されます。それ以"
     "外はfalseを返します。"});

ENGINE_TYPE(CheckCharacterHorizontalMovementState, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement, "Character Horizontal Movement 状態判定",
                              "キャラの水平移動状態を判定します。"});
    type.FIELD(condition);
}

bool CheckCharacterHorizontalMovementState::OnCheck() {
    // Each case passes the question on to the movement component. Null, the default setting, has
    // no case of its own and reaches the default branch, so an unset node is false.
    switch (condition) {
        case Condition::IsStop: return agent->IsStop();
        case Condition::IsMovingRight: return agent->IsMovingRight();
        case Condition::IsMovingLeft: return agent->IsMovingLeft();
        case Condition::WasMovedRight: return agent->WasMovedRight();
        case Condition::WasMovedLeft: return agent->WasMovedLeft();
        case Condition::WantToMoveRight: return agent->WantToMoveRight();
        case Condition::WantToMoveLeft: return agent->WantToMoveLeft();
        case Condition::WantToStop: return agent->WantToStop();
        default: return false;
    }
}

std::string CheckCharacterHorizontalMovementState::InfoText() {
    return AgentText() + "が<b>" + EnumUtil::GetStringFromAttribute<EnumNameAttribute>(condition) + "</b>のとき";
}

ENGINE_ENUM(CheckVantorControllerState::ControllerState, Grounded, Falling, Jumping);
ENGINE_ENUM_TEXTS(CheckVantorControllerState::ControllerState, EnumNameAttribute::kind, {Grounded, "地上"},
                  {Falling, "落下中"}, {Jumping, "ジャンプ中"});

ENGINE_TYPE(CheckVantorControllerState, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "VantorController状態判定"});
    type.FIELD(m_ControllerState);
}

bool CheckVantorControllerState::OnCheck() {
    // Grounded is asked through a call, while the other two are plain flags in the same State. A
    // value outside the enum fails after the switch.
    switch (m_ControllerState) {
        case ControllerState::Grounded: return agent->State.IsGrounded();
        case ControllerState::Falling: return agent->State.IsFalling;
        case ControllerState::Jumping: return agent->State.IsJumping;
    }
    return false;
}

std::string CheckVantorControllerState::InfoText() {
    return EnumUtil::GetStringFromAttribute<EnumNameAttribute>(m_ControllerState, "無効");
}

ENGINE_TYPE(CheckColliding, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character, "障害物当たり判定", "障害物に当たっているか判定"});
    type.FIELD(any).FIELD(isRight).FIELD(isLeft).FIELD(isAbove).FIELD(isBelow);
}

bool CheckColliding::OnCheck() {
    const VantorControllerState& state = agent->State;
    const std::pair<bool, bool> sides[] = {{isRight, state.IsCollidingRight},
                                           {isLeft, state.IsCollidingLeft},
                                           {isAbove, state.IsCollidingAbove},
                                           {isBelow, state.IsCollidingBelow}};
    // The loop looks for a side that settles the answer. In any mode that is a touching side,
    // which gives true; in all mode it is a free side, which gives false. With right and below
    // selected and only below touching, any mode returns true at below and all mode returns false
    // at right.
    for (const auto& [selected, colliding] : sides) {
        if (selected && colliding == any) return any;
    }
    // Nothing settled it: no selected side touched in any mode, or all of them did in all mode.
    // With no side selected this is false for any and true for all, as InfoText() tells the
    // author.
    return !any;
}

std::string CheckColliding::InfoText() {
    const std::pair<bool, const char*> sides[] = {{isAbove, "上"}, {isBelow, "下"}, {isRight, "右"}, {isLeft, "左"}};
    std::string text;
    int count = 0;
    for (const auto& [selected, name] : sides) {
        // The separator goes in front of each name but the first: above and left give 上・左.
        if (selected) text += std::string(count++ > 0 ? "・" : "") + name;
    }
    if (count == 0) return std::string("確認しない(必ず") + (any ? "失敗" : "成功") + "します)";
    // With one side selected, any and all mean the same, so the wording ignores the mode.
    return text + (count == 1 ? "に障害物があるとき" : any ? "どれかに障害物があるとき" : "全てに障害物があるとき");
}

ENGINE_TYPE(CheckIsFacing, ConditionTask) {
    type.Annotate(
        EditorNames{TaskCategoryNames::Kelbot_Character_Movement_Legacy,
                    "<color=red>[LEGACY]IsFacing (左右どちらを向いているか？)</color>",
                    "キャラクターが左右どちらを向いているか判定します。\nこれはモデルの左右とは無関係に決定される内部状"
                    "態を見ます。\n「後退ができる」キャラクターに対しては不正確であることに注意してください。"});
    type.FIELD(isFacingRight);
}

bool CheckIsFacing::OnCheck() { return agent->IsFacingRight() == isFacingRight; }

std::string CheckIsFacing::InfoText() {
    return "<color=red>[LEGACY]" + AgentText() + "が" + (isFacingRight ? "右" : "左") + "を向いているか？</color>";
}

ENGINE_ENUM(CheckCharacterModelTurningState::Condition, IsTurning, IsFace, IsTurningOrFacing);
ENGINE_ENUM_TEXTS(CheckCharacterModelTurningState::Condition, EnumNameAttribute::kind, {IsTurning, "指定方向に回転中"},
                  {IsFace, "指定方向に回転完了"}, {IsTurningOrFacing, "指定方向に回転中または完了"});
// Each pattern holds one {0}, which InfoText() fills with the side or with a word for either.
ENGINE_ENUM_TEXTS(CheckCharacterModelTurningState::Condition, EnumFormatAttribute::kind,
                  {IsTurning, "<b>{0}に回転中</b>のとき"}, {IsFace, "<b>{0}に回転完了</b>したとき"},
                  {IsTurningOrFacing, "<b>{0}に回転中または完了</b>したとき"});
ENGINE_ENUM_TEXTS(CheckCharacterModelTurningState::Condition, EnumTooltipAttribute::kind,
                  {IsTurning,
                   "指定方向に回転する途中ならtrueを返します。それ以外(逆向き/回転完了状態)ならfalseを返します。"},
                  {IsFace, "指定方向に向き終わったらtrueを返します。、それ以外(逆向き/回転中状態)はfalseを返します。"},
                  {IsTurningOrFacing,
                   "指定方向に回転中または回転完了しているとtrueを返します。それ以外(逆向き)はfalseを返します。"});

ENGINE_TYPE(CheckCharacterModelTurningState, ConditionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement,
                              "Check Character Model Turning State (キャラモデルの向きや回転の状態は？)",
                              "キャラモデルの向き、および回転の状態を判定します。"});
    type.FIELD(condition).FIELD(any).FIELD(face);
}

bool CheckCharacterModelTurningState::OnCheck() {
    // Copied once so that the side test and the turning test see the same state.
    const TurningState state = agent->turningState;
    // With any set, `face` is not read at all. Otherwise a state on the other side fails here,
    // whatever the condition.
    if (!any && TurningStateUtil::ToFace(state) != face.Value()) return false;
    switch (condition) {
        case Condition::IsTurning: return TurningStateUtil::IsTurning(state);
        case Condition::IsFace: return TurningStateUtil::IsTurnCompeted(state);
        // The side was already settled above, so nothing is left to test; with any set as well,
        // the check is true in every state.
        case Condition::IsTurningOrFacing: return true;
    }
    return false;
}

std::string CheckCharacterModelTurningState::InfoText() {
    const std::string pattern = EnumUtil::GetStringFromAttribute<EnumFormatAttribute>(condition);
    return AgentText() + "が" + Format(pattern, any ? "どちらか" : face.Text());
}

}  // namespace kelbot::tasks
