/*
 * Carries out the tasks that command a character, and describes them and labels them for the
 * editor. Each task reaches the character through `agent`, a contract interface. The action,
 * turning, movement and sensor tasks first ask whether the command is allowed, and end in failure
 * on a refusal. An action, or a turn that is waited for, then stays alive and is polled in
 * OnUpdate, while the other commands end inside OnStart. Labels also work without an agent, by
 * showing raw ids where a name would have to come from the character.
 */
#include "behaviour/command/command_tasks.hpp"

#include "behaviour/command/commandable_util.hpp"
#include "behaviour/support/parameter_texts.hpp"

namespace kelbot::tasks {
namespace {

using namespace ICommandableUtil;

// Shared by the descriptions below. It is local to this file, so the speed preset template in the
// header spells out the same category itself.
EditorNames CommandNames() { return {TaskCategoryNames::Kelbot_Character_Command}; }

// Without an agent, group 2 and state 5 read "State Group ID = 2 : State ID = 5". With one, both
// numbers become names, and the state is looked up within its group.
std::string StateText(ICommandableState* agent, int stateGroupId, int stateId) {
    if (!agent) return Format("State Group ID = {0} : State ID = {1}", stateGroupId, stateId);
    return GetCommandableStateGroupName(*agent, stateGroupId) + " : " + GetCommandableStateName(*agent, stateGroupId, stateId);
}

std::string FaceText(const Parameter<Face>& face) { return FaceBBParameterUtil::GetFaceInfoWithDetail(face, true, false); }

}  // namespace

ENGINE_TYPE(CharacterCommandAction, ActionTask) { type.Annotate(CommandNames()).FIELD(actionId); }

void CharacterCommandAction::OnStart() {
    if (!agent->CanCommandAction(actionId)) return End(false);
    agent->ExecuteCommandAction(actionId);
}

// Polls the command that OnStart issued, by the same id. A status without a case of its own leaves
// the task running until a later update.
void CharacterCommandAction::OnUpdate() {
    switch (agent->GetExecutingCommandStatusAction(actionId)) {
        case TaskStatus::Failure: return End(false);
        case TaskStatus::Success: return End();
        case TaskStatus::Error: return ReportError("Action ID : " + ToText(actionId));
        default: return;
    }
}

std::string CharacterCommandAction::InfoText() {
    if (!agent) return Format("Command:実行:Action ID = {0})", actionId);
    return "Command:実行:" + GetCommandableActionName(*agent, actionId);
}

ENGINE_TYPE(CharacterCommandCondition, ConditionTask) { type.Annotate(CommandNames()).FIELD(conditionId); }

std::string CharacterCommandCondition::InfoText() {
    if (!agent) return Format("Command:条件:Action ID = {0})", conditionId);
    return "Command:条件:" + GetCommandableConditionName(*agent, conditionId);
}

ENGINE_TYPE(CharacterCommandStateAction, ActionTask) { type.Annotate(CommandNames()).FIELD(stateGroupId).FIELD(stateId); }

// No query comes first and the outcome is not read back: the task ends in success as soon as the
// request is made.
void CharacterCommandStateAction::OnStart() {
    agent->ExecuteCommandableChangeState(stateGroupId, stateId);
    End();
}

std::string CharacterCommandStateAction::InfoText() {
    return "Command:ステート変更:" + StateText(agent, stateGroupId, stateId);
}

ENGINE_TYPE(CharacterCommandStateCondition, ConditionTask) {
    type.Annotate(CommandNames()).FIELD(stateGroupId).FIELD(stateId);
}

std::string CharacterCommandStateCondition::InfoText() {
    return "Command:ステート判定:" + StateText(agent, stateGroupId, stateId);
}

ENGINE_TYPE(CharacterCommandTurning, ActionTask) {
    type.Annotate(CommandNames()).FIELD(faceTo).FIELD(immediate).FIELD(waitWhileTurning);
}

void CharacterCommandTurning::OnStart() {
    if (!agent->CanCommandTurn()) return End(false);
    agent->ExecuteCommandTurn(faceTo.Value(), immediate.Value());
    // Without waiting the task is over here, which leaves OnUpdate nothing to do.
    if (!waitWhileTurning.Value()) End();
}

void CharacterCommandTurning::OnUpdate() {
    if (!waitWhileTurning.Value()) return;
    const TurningState state = agent->GetCommandTurningState();
    // Any state other than Left and Right keeps the task running.
    if (state == TurningState::Left || state == TurningState::Right) End();
}

std::string CharacterCommandTurning::InfoText() { return "Command:向き変更:" + FaceText(faceTo); }

ENGINE_TYPE(CharacterCommandHorizontalMovement, ActionTask) { type.Annotate(CommandNames()).FIELD(forward).FIELD(moveX); }

void CharacterCommandHorizontalMovement::OnStart() {
    if (!agent->CanCommandHorizontalMovement()) return End(false);
    // `moveX` is relative to `forward`: 0.5 is sent as 0.5 for Face::Right and as -0.5 for any
    // other face. A negative `moveX` therefore points away from `forward`.
    agent->ExecuteCommandHorizontalMovement(forward.Value() == Face::Right ? moveX.Value() : -moveX.Value());
    End();
}

std::string CharacterCommandHorizontalMovement::InfoText() {
    return Format("Command:水平移動:{0}(方向:{1})", moveX.Text(), FaceText(forward));
}

ENGINE_TYPE(CharacterCommandSensorActive, ActionTask) { type.Annotate(CommandNames()).FIELD(sensorId).FIELD(active); }

void CharacterCommandSensorActive::OnStart() {
    if (!agent->CanCommandSensorActive(sensorId)) return End(false);
    agent->ExecuteCommandSensorActive(sensorId, active.Value());
    End();
}

std::string CharacterCommandSensorActive::InfoText() {
    // The name lookup throws for an index out of range, so the bounds are tested first, and the
    // agent before them because the count is read from it. With 3 sensors, ids 0 to 2 show a name
    // and 3 shows its number.
    if (agent && sensorId >= 0 && sensorId < GetCommandableSensorCount(*agent)) {
        return Format("Command:センサー切換:{0}({1})", GetCommandableSensorName(*agent, sensorId), active.Text());
    }
    return Format("Command:センサー切換:Sensor ID = {0}({1})", sensorId, active.Text());
}

}  // namespace kelbot::tasks
