/*
 * Turns graph nodes into calls on an agent's jump, walking and facing components. The tasks issue
 * their calls in OnStart() and end at once, so a walk goes on through the input left in the
 * component, not through a running task. Facing is held in two places: CharacterFaceTo works on
 * CharacterPhysics2D, while the turn tasks drive CharacterModelFacing through a begin and end
 * pair. MoveDirectionPhysics2D can read that model facing to choose its sign.
 */
#include "behaviour/character/movement_tasks.hpp"

#include "behaviour/support/parameter_texts.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(Jump, ActionTask) { type.Annotate(EditorNames{"KELBOT", "ジャンプ", "ジャンプを実行"}); }

void Jump::OnStart() {
    agent->JumpStart();
    End();
}

std::string Jump::InfoText() { return "ジャンプ実行"; }

ENGINE_TYPE(JumpPhysics2D, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement, "Jump(ジャンプ)",
                              "ジャンプを実行(Physics2D)", "", "00ffff"});
}

void JumpPhysics2D::OnStart() {
    agent->JumpStart();
    End();
}

std::string JumpPhysics2D::InfoText() { return "ジャンプ実行(Physics2D)"; }

ENGINE_TYPE(MoveDirectionPhysics2D, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement, "Move Horizontal(Physics2D)",
                              "左右に移動します。速度を1で最高速、0で停止、マイナスにすると後退します。"});
    type.FIELD(useCharacterFacing).FIELD(modelFacing).FIELD(forward).FIELD(changeMoveSpeed).FIELD(moveScale);
}

void MoveDirectionPhysics2D::OnStart() {
    // Only the chosen source is read, so modelFacing may stay unset while useCharacterFacing is
    // off but must hold a facing when it is on.
    const Face direction = useCharacterFacing ? modelFacing.Value()->wantToFace : forward.Value();
    // None, the default, leaves the speed alone. Otherwise the value is stored as WalkSpeed and
    // also applied now; nothing here restores the former speed.
    if (!changeMoveSpeed.IsNone()) {
        agent->WalkSpeed = changeMoveSpeed.Value();
        agent->SetMovementSpeed(agent->WalkSpeed);
    }
    // The scale is relative to the direction: Left with 0.5 gives an input of -0.5, and Left with
    // -0.5 gives 0.5, which walks backwards to the right.
    agent->SetHorizontalMove(direction == Face::Right ? moveScale.Value() : -moveScale.Value());
    End();
}

std::string MoveDirectionPhysics2D::InfoText() {
    const std::string speed = changeMoveSpeed.IsNone() ? "" : "最大速度を" + changeMoveSpeed.Text() + "に変更し\n";
    const std::string direction = useCharacterFacing
                                      ? modelFacing.Text() + "の前方に\n"
                                      : FaceBBParameterUtil::GetFaceInfoWithDetail(forward, true, true) + "方向に\n";
    return speed + direction + BBParameterUtil::GetInfoFloatWithDetail(moveScale, "P0") + "の速さで移動する";
}

ENGINE_ENUM(CharacterFaceTo::ActionType, Flip, FaceRight, FaceLeft, LookAtPosition);

ENGINE_TYPE(CharacterFaceTo, ActionTask) {
    type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Movement_Legacy,
                              "<color=red>[LEGACY]Facing(向きを指定)</color>", "キャラクターの向きを指定します。"});
    // Here `type` before the dot is the descriptor passed to Describe(), while FIELD(type) names
    // the action member.
    type.FormerName("CharacterModelFacingTo").FIELD(lookAtPosition).FIELD(type);
}

void CharacterFaceTo::OnStart() {
    switch (type) {
        case ActionType::Flip: agent->Flip(false); break;
        case ActionType::FaceRight: agent->Face(Face::Right); break;
        case ActionType::FaceLeft: agent->Face(Face::Left); break;
        case ActionType::LookAtPosition:
            // Only x counts. With the agent at 2 and the target at 5 it faces right; an equal x
            // falls to Left.
            agent->Face(agent->GetTransform().Position().x < lookAtPosition.Value().x ? Face::Right : Face::Left);
            break;
        // Leaves without reaching End(), unlike the four named actions.
        default: return ReportError("Cant be reach here.");
    }
    End();
}

std::string CharacterFaceTo::InfoText() { return "<color=red>[LEGACY]" + ActionText() + "</color>"; }

std::string CharacterFaceTo::ActionText() const {
    switch (type) {
        case ActionType::Flip: return AgentText() + "は向きを反転";
        case ActionType::FaceRight: return AgentText() + "は右を向く";
        case ActionType::FaceLeft: return AgentText() + "は左を向く";
        case ActionType::LookAtPosition: return AgentText() + "は指定座標(" + lookAtPosition.Text() + ")を向く";
    }
    return "(ERROR)";
}

ENGINE_ENUM(CharacterTurnEvent::Phase, Begin, End);

ENGINE_TYPE(CharacterTurnEvent, ActionTask) {
    type.Annotate(
        EditorNames{TaskCategoryNames::Kelbot_Character_Movement_Internal,
                    "[プログラマ用]CharacterTurnEvent(キャラのモデルの向きを変更するための開始・終了イベント)",
                    "<color=#ffccccff>[注意] "
                    "このノードは、プログラマのサブツリー開発用です。\nAIデザイン担当者が手動で配置することは想定してい"
                    "ません。</color>"});
    type.FIELD(phase).FIELD(faceTo);
}

void CharacterTurnEvent::OnStart() {
    // Each run sends one of the two events, so a whole turn takes one node for each phase.
    if (phase == Phase::Begin) agent->OnBeginTurning(faceTo.Value());
    if (phase == Phase::End) agent->OnEndTurning(faceTo.Value());
    End();
}

std::string CharacterTurnEvent::InfoText() {
    return AgentText() + "の向きを<b>" + faceTo.Text() + "</b>に" +
           (phase == Phase::Begin ? "(開始イベント)" : "(終了イベント)");
}

ENGINE_TYPE(CharacterTurnImmediate, ActionTask) {
    type.Annotate(EditorNames{
        TaskCategoryNames::Kelbot_Character_Movement, "キャラクタの向きを変更(即時)",
        "キャラクタの向きを一瞬で変更します。おもにゲーム開始時に即時方向指定したい場合を想定しています。"});
    type.FIELD(faceTo);
}

void CharacterTurnImmediate::OnStart() {
    // Both events are sent in the same call, begin before end, so no animation can play between
    // them.
    agent->OnBeginTurning(faceTo.Value());
    agent->OnEndTurning(faceTo.Value());
    End();
}

std::string CharacterTurnImmediate::InfoText() { return faceTo.Text() + "に向きを変更(即時)"; }

}  // namespace kelbot::tasks
