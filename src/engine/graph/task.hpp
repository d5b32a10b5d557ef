#pragma once

#include "engine/graph/tree_node.hpp"

namespace engine {

/// The base of actions and conditions. One that needs a component derives from `ActionOn` or `ConditionOn`.
class Task : public TreeNode {
public:
    static void Describe(Type<Task>& type);

    /// Looks for the agent first, since some texts ask it for names.
    std::string Info() final;

protected:
    /// Once, before the first start or check, with the agent in place.
    virtual void OnInitialize() {}
    /// The display name unless overridden.
    virtual std::string InfoText() { return TreeNode::Info(); }

    /// Logs the error and switches the task off until it is next interrupted. An action then stays running.
    void ReportError(std::string_view text);
    bool IsAgentOverridden() const {
        return agentOverride.InBlackboardMode() || agentOverride.Value().InstanceId() != 0;
    }
    std::string AgentText() const;

    /// Takes what the task needs from its agent object, which may be null. False when that is not there.
    virtual bool FindAgent(SceneObject*) { return true; }
    /// Finds the agent, and initialises the task the first time that succeeds.
    bool Prepare(SceneObject& graphAgent);
    /// The component that the override names directly, if it does.
    Component* OverridingComponent() const { return agentOverride.Value().As<Component>(); }

    bool switchedOff = false;

private:
    SceneObject* AgentObject(SceneObject& graphAgent) const;

    Parameter<Ref<Object>> agentOverride;
    bool initialized = false;
};

/// A task that is started once and then updated at every tick, the first time in the tick of its start, until it ends.
class ActionTask : public Task {
public:
    /// From its start until it ends or is interrupted.
    bool IsRunning() const { return running; }

    void ListRunning(std::vector<std::string>& names) override;

protected:
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// When a run is over, ended or interrupted.
    virtual void OnStop() {}

    /// The first of these in a run decides it.
    void End(bool success = true) { Finish(success ? TaskStatus::Success : TaskStatus::Failure); }
    void EndWithoutResult() { Finish(TaskStatus::Resting); }
    bool HasRunFor(float seconds) const { return elapsed + TickTolerance >= seconds; }

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) final;
    void OnReset() final;
    void Finish(TaskStatus outcome);

    double elapsed = 0;
    TaskStatus result = TaskStatus::Resting;
    bool running = false;
};

/// A task that answers a question, once per visit. As a node it succeeds or fails.
class ConditionTask : public Task {
public:
    /// False when its agent is missing.
    bool Check(SceneObject& agent, Blackboard& blackboard);

protected:
    virtual bool OnCheck() = 0;

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) final;
};

using ConditionPtr = std::unique_ptr<ConditionTask>;

template <>
struct Codec<ConditionPtr> : detail::BuiltOnly<ConditionPtr> {
    static void Read(ConditionPtr& value, const Node& node, LoadContext& context);
};

/// A task whose agent is the component of class or interface `Agent` on its agent object.
template <class Base, class Agent>
class WithAgent : public Base {
protected:
    bool FindAgent(SceneObject* object) override {
        agent = dynamic_cast<Agent*>(this->OverridingComponent());
        if (agent || !object) return agent != nullptr;
        if constexpr (std::is_same_v<Agent, Transform>) {
            agent = &object->GetTransform();
        } else {
            agent = object->GetComponent<Agent>();
        }
        return agent != nullptr;
    }

    Ref<Agent> agent;
};

template <class Agent>
using ActionOn = WithAgent<ActionTask, Agent>;
template <class Agent>
using ConditionOn = WithAgent<ConditionTask, Agent>;

/// Runs several actions in turn as one. It fails with the first that fails.
class ActionList : public ActionTask {
public:
    static void Describe(Type<ActionList>& type);

    void Read(const Node& node, GraphLoader& loader) override;

protected:
    void OnStart() override { current = 0; }
    void OnUpdate() override;
    std::string InfoText() override;
    void ForEachChild(FunctionRef<void(TreeNode&)> visit) override;
    const char* MainField() const override { return "do"; }

private:
    std::vector<NodePtr> actions;
    std::size_t current = 0;
};

/// Writes `valueB` to the variable of `valueA`.
template <class T>
class SetVariable : public ActionTask {
public:
    static void Describe(Type<SetVariable>& type) { type.template Extends<ActionTask>().FIELD(valueA).FIELD(valueB); }

    BlackboardOnly<T> valueA;
    Parameter<T> valueB;

protected:
    void OnStart() override {
        valueA.SetValue(valueB.Value());
        End();
    }
    std::string InfoText() override { return valueA.Text() + " = " + valueB.Text(); }
};

}  // namespace engine
