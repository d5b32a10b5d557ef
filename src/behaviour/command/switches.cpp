/*
 * Runs one child of a composite, chosen by a case number that a subclass supplies. OnExecute asks
 * ChooseCase for an index, resets the child that was running if the choice has moved, and executes
 * the chosen one. CommandableStateSwitch derives the index from the character's current state.
 */
#include "behaviour/command/switches.hpp"

#include "behaviour/command/commandable_util.hpp"
#include "util/collections/ilist_util.hpp"

namespace kelbot::tasks {

ENGINE_TYPE(CaseSwitch, Composite) { type.FIELD(dynamic).FIELD(current).FIELD(runningIndex); }

ENGINE_TYPE(CommandableStateSwitch, CaseSwitch) {
    type.Annotate(EditorNames{.category = "Composites", .icon = "Switch", .color = "b3ff7f"}).FIELD(stateGroupId);
}

ENGINE_TYPE(Vector2CasesSwitch, EnumSwitchBase<Vector2Cases>) {
    type.Annotate(EditorNames{
        .category = "Composites/Enum Switch",
        .description = "Runs the child that the value selects and answers with its status. When dynamic, a new value interrupts the running child first.",
        .icon = "Switch",
        .color = "b3ff7f"});
}

TaskStatus CaseSwitch::OnExecute(SceneObject& agent, Blackboard& blackboard) {
    if (children.empty()) return TaskStatus::Optional;
    // Without `dynamic`, the choice is made once when the switch starts and is kept while the
    // child runs.
    if (Status() == TaskStatus::Resting || dynamic) {
        const std::optional<int> chosen = ChooseCase(agent);
        if (!chosen) return TaskStatus::Failure;
        current = *chosen;
        // `runningIndex` is content too, so it is checked like `current`.
        if (current != runningIndex && IListUtil::IsValidIndex(children, runningIndex)) children[runningIndex]->Reset();
    }
    if (!IListUtil::IsValidIndex(children, current)) return TaskStatus::Failure;

    const TaskStatus answer = children[current]->Execute(agent, blackboard);
    if (answer == TaskStatus::Running) runningIndex = current;
    return answer;
}

std::optional<int> CommandableStateSwitch::ChooseCase(SceneObject& agent) {
    ICommandableState* commandable = agent.GetComponent<ICommandableState>();
    if (!commandable) return std::nullopt;
    const int state = commandable->GetCommandableCurrentStateID(stateGroupId);
    // With state ids {10, 20, 30}, state 20 selects child 1. An unlisted state gives -1, which is
    // a choice without a child and not an empty answer.
    return ICommandableUtil::PositionOf(commandable->GetCommandableStateIDs(stateGroupId), state);
}

}  // namespace kelbot::tasks
