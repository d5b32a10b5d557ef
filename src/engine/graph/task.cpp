/*
 * Carries out the life of a task inside a tree. Each tick finds the agent, starts the task if it
 * is not running, updates it and stops it once it has finished. `Finish` only records the outcome
 * and clears `running`, and `OnExecute` notices that and calls `OnStop`. Conditions share the
 * preparation but answer at once, and `ActionList` drives other actions through the same cycle.
 */
#include "engine/graph/task.hpp"

#include "engine/graph/graph_loader.hpp"

namespace engine {

ENGINE_TYPE(Task, TreeNode) { type.Field("agent", &Task::agentOverride); }
ENGINE_TYPE(ActionList, ActionTask) { type.Field("do", &ActionList::actions); }

void Codec<ConditionPtr>::Read(ConditionPtr& value, const Node& node, LoadContext& context) {
    value = GraphLoader::From(context, node).ReadCondition(node);
}

std::string Task::Info() {
    // Lets the text describe the present agent. The result is ignored, so there is a text even
    // when none is found.
    FindAgent(AgentObject(OwnerObject()));
    return InfoText();
}

void Task::ReportError(std::string_view text) {
    Log::Error(text, &OwnerObject());
    // From now on an action answers Running without being updated, until a reset, and a condition
    // answers false.
    switchedOff = true;
}

std::string Task::AgentText() const { return IsAgentOverridden() ? agentOverride.Text() : "<b>owner</b>"; }

SceneObject* Task::AgentObject(SceneObject& graphAgent) const {
    // An override that is set never falls back to the owner. A component or a transform stands for
    // the object it belongs to.
    if (!IsAgentOverridden()) return &graphAgent;
    const Ref<Object>& chosen = agentOverride.Value();
    if (const Component* component = chosen.As<Component>()) return &component->GetObject();
    if (const Transform* transform = chosen.As<Transform>()) return &transform->GetObject();
    return chosen.As<SceneObject>();
}

bool Task::Prepare(SceneObject& graphAgent) {
    if (!FindAgent(AgentObject(graphAgent))) return false;
    // Runs once in the task's life, and only after an agent has been found.
    if (!std::exchange(initialized, true)) OnInitialize();
    return true;
}

TaskStatus ActionTask::OnExecute(SceneObject& agent, Blackboard&) {
    if (switchedOff) return TaskStatus::Running;
    if (!Prepare(agent)) {
        // An action that loses its agent halfway still gets its `OnStop` before it fails.
        OnReset();
        return TaskStatus::Failure;
    }
    if (running) {
        // Counts from the second tick on: with ticks of 0.1 seconds, `elapsed` is 0, 0.1, then
        // 0.2.
        elapsed += Time::Delta();
    } else {
        running = true;
        result = TaskStatus::Running;
        elapsed = 0;
        // Asked again because `OnInitialize` may have reported an error in `Prepare`.
        if (!switchedOff) OnStart();
    }
    // `OnStart` may already have finished the task, in which case the update is left out and
    // `OnStop` follows at once.
    if (running && !switchedOff && !IsHalted()) OnUpdate();
    if (!running) OnStop();
    return result;
}

void ActionTask::OnReset() {
    switchedOff = false;
    // The flag is cleared before the call, so `OnStop` runs once, and only for an action that was
    // running.
    if (std::exchange(running, false)) OnStop();
}

void ActionTask::Finish(TaskStatus outcome) {
    // The first outcome stands, and later calls in the same run change nothing.
    if (std::exchange(running, false)) result = outcome;
}

void ActionTask::ListRunning(std::vector<std::string>& names) {
    if (running) names.push_back(Info());
}

bool ConditionTask::Check(SceneObject& agent, Blackboard&) {
    // The order matters: `OnCheck` comes last and can count on an agent.
    return !switchedOff && !IsHalted() && Prepare(agent) && OnCheck();
}

TaskStatus ConditionTask::OnExecute(SceneObject& agent, Blackboard& blackboard) {
    return Check(agent, blackboard) ? TaskStatus::Success : TaskStatus::Failure;
}

void ActionList::Read(const Node& node, GraphLoader& loader) {
    // Fills `actions`, which the loop then checks. Other tree nodes are refused.
    ActionTask::Read(node, loader);
    for (const NodePtr& action : actions) {
        if (!dynamic_cast<ActionTask*>(action.get())) node.Fail("a list of actions holds '" + action->Info() + "'");
    }
}

void ActionList::OnUpdate() {
    // Actions that end at once follow each other within one tick. If the first two of three do and
    // the third keeps running, `current` stays at 2 and the next tick resumes there. An empty list
    // ends at its first update.
    for (; current < actions.size(); ++current) {
        const TaskStatus outcome = actions[current]->Execute(OwnerObject(), GetBlackboard());
        if (outcome == TaskStatus::Running) return;
        if (outcome == TaskStatus::Failure) return End(false);
    }
    End();
}

std::string ActionList::InfoText() {
    std::string text;
    for (const NodePtr& action : actions) text.append(text.empty() ? "" : "\n").append(action->Info());
    return text;
}

void ActionList::ForEachChild(FunctionRef<void(TreeNode&)> visit) {
    for (const NodePtr& action : actions) visit(*action);
}

}  // namespace engine
