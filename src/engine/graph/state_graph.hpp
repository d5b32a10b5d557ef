#pragma once

#include "engine/graph/task.hpp"

namespace engine {

/// A machine of named states, each running a tree or another machine. It never ends by itself.
class StateGraph : public TreeNode {
public:
    /// `node` holds `states`, and perhaps `any`.
    void Read(const Node& node, GraphLoader& loader) override;

    void EnterFirstState();
    /// From then on no state is current.
    void Leave();
    /// False when there is no such state. From inside the machine's own tick, the change comes at that tick's end.
    bool Trigger(std::string_view name);

    const std::string& CurrentName() const { return NameOf(current); }
    const std::string& PreviousName() const { return NameOf(previous); }
    const StateGraph& Innermost() const;

protected:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override;
    void OnReset() override { executing = false; }
    void ForEachChild(FunctionRef<void(TreeNode&)> visit) override;

private:
    struct State;
    struct Transition {
        /// Null for "when the state's tree has ended".
        ConditionPtr condition;
        State* target = nullptr;
    };
    struct State {
        std::string name;
        NodePtr body;
        /// The body, when it is a machine.
        StateGraph* nested = nullptr;
        bool repeat = false;
        std::vector<Transition> transitions;
    };

    static const std::string& NameOf(const State* state);
    State* Find(std::string_view name);
    void ReadState(const Node& entry, State& state, GraphLoader& loader);
    std::vector<Transition> ReadTransitions(const Node* list, GraphLoader& loader);
    State* ChooseNext(SceneObject& agent, Blackboard& blackboard);
    void Enter(State& state);

    std::vector<State> states;
    std::vector<Transition> anyState;
    State* current = nullptr;
    State* previous = nullptr;
    State* triggered = nullptr;
    bool bodyEnded = false;
    bool executing = false;
};

}  // namespace engine
