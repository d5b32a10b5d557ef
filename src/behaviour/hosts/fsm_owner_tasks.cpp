/*
 * Lets one graph read, test or tick a state graph held by the agent. The name task and the state
 * check choose among the same four names, current or previous and root or deep, which they ask of
 * the agent each time they run. The update task runs one tick of the agent's graph inside its own
 * OnStart.
 */
#include "behaviour/hosts/fsm_owner_tasks.hpp"

#include "util/collections/list_util.hpp"

namespace kelbot::tasks {

ENGINE_ENUM(FSMOwnerGetStateName::StateType, CurrentRoot, PreviousRoot, CurrentDeep, PreviousDeep);

ENGINE_TYPE(FSMOwnerGetStateName, ActionTask) {
    type.Annotate(EditorNames{"FSM Ownwer", "FSM Owner Get State Name"}).FIELD(stateType).FIELD(saveAs);
}

// Stores the name as it is at this moment. The variable does not follow later state changes, so
// the task has to run again to refresh it.
void FSMOwnerGetStateName::OnStart() {
    switch (stateType) {
        case StateType::CurrentRoot: saveAs.SetValue(agent->CurrentRootStateName()); break;
        case StateType::PreviousRoot: saveAs.SetValue(agent->PreviousRootStateName()); break;
        case StateType::CurrentDeep: saveAs.SetValue(agent->CurrentDeepStateName()); break;
        case StateType::PreviousDeep: saveAs.SetValue(agent->PreviousDeepStateName()); break;
    }
    End();
}

ENGINE_TYPE(FSMOwnerUpdateBehaviour, ActionTask) {
    type.Annotate(EditorNames{"FSM Ownwer", "FSM Owner Update Behaviour"});
}

void FSMOwnerUpdateBehaviour::OnStart() {
    // The tick has returned before End, so whatever follows this task sees the state graph after
    // its update.
    agent->UpdateBehaviour();
    End();
}

ENGINE_ENUM(CheckFSMOwnerState::Condition, CurrentDeepStateName, PreviousDeepStateName, CurrentRootStateName,
            PreviousRootStateName);

ENGINE_TYPE(CheckFSMOwnerState, ConditionTask) {
    type.Annotate(EditorNames{"FSM Owner", "Check FSM Owner State Name",
                              "FSMOwnerのステート名が指定したものならSuccessを返し、それ以外ならFailureを返します。"});
    type.FIELD(condition).FIELD(stateName);
}

// Compares whole names for equality, so "Idle" does not match "Idle2".
bool CheckFSMOwnerState::OnCheck() {
    switch (condition) {
        case Condition::CurrentDeepStateName: return stateName.Value() == agent->CurrentDeepStateName();
        case Condition::PreviousDeepStateName: return stateName.Value() == agent->PreviousDeepStateName();
        case Condition::CurrentRootStateName: return stateName.Value() == agent->CurrentRootStateName();
        case Condition::PreviousRootStateName: return stateName.Value() == agent->PreviousRootStateName();
    }
    // Reached only if the stored number matches no Condition member.
    return false;
}

std::string CheckFSMOwnerState::InfoText() {
    // Indexed by the value of Condition, so the order must match that enum. CurrentRootStateName
    // is 2 and takes the third label.
    static constexpr std::array ConditionNames{"Current Deep State Name", "Previpus Deep State Name",
                                               "Current Root State Name", "Previous Root State Name"};
    return Format("{0} {1} = {2}", AgentText(), IListUtil::At(ConditionNames, static_cast<int>(condition)),
                  stateName.Text());
}

}  // namespace kelbot::tasks
