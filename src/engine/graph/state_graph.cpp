/*
 * Reads a machine of named states from a node and runs it tick by tick. Reading names the states
 * first and then links transitions to them by pointer. In a tick, `ChooseNext` picks at most one
 * transition, `Enter` swaps the state, the body runs, and a change asked for by `Trigger`
 * meanwhile comes last. A state must be entered before the first tick, because `OnExecute` and
 * `ChooseNext` use `current` unchecked.
 */
#include "engine/graph/state_graph.hpp"

#include "engine/graph/graph_loader.hpp"

namespace engine {

void StateGraph::Read(const Node& node, GraphLoader& loader) {
    const std::vector<Node>& entries = node.At("states").Entries();
    if (entries.empty()) node.Fail("a machine needs a state");
    // Sized once and not grown afterwards: transitions, `current`, `previous` and `triggered` all
    // point into this vector.
    states.resize(entries.size());
    // Every name is set before any transition is read, so the first state can lead to the third.
    for (std::size_t i = 0; i < entries.size(); ++i) states[i].name = entries[i].key;
    for (std::size_t i = 0; i < entries.size(); ++i) ReadState(entries[i], states[i], loader);
    anyState = ReadTransitions(node.Find("any"), loader);
}

void StateGraph::ReadState(const Node& entry, State& state, GraphLoader& loader) {
    if (entry.Find("states")) {
        // `on` belongs to the outer machine and is read below against its states, while the nested
        // machine reads `states` and `any` against its own.
        entry.AllowKeys({"states", "any", "on"});
        auto nested = loader.Create<StateGraph>();
        nested->Read(entry, loader);
        // Taken before the move. `body` owns the machine and `nested` only points at it.
        state.nested = nested.get();
        state.body = std::move(nested);
    } else {
        entry.AllowKeys({"do", "repeat", "on", "states"});
        if (const Node* body = entry.Find("do")) state.body = loader.ReadNode(*body);
        if (const Node* repeat = entry.Find("repeat")) state.repeat = repeat->AsBool();
    }
    state.transitions = ReadTransitions(entry.Find("on"), loader);
}

std::vector<StateGraph::Transition> StateGraph::ReadTransitions(const Node* list, GraphLoader& loader) {
    std::vector<Transition> transitions;
    if (!list) return transitions;
    for (const Node& item : list->Items()) {
        item.AllowKeys({"if", "to"});
        const Node& to = item.At("to");
        State* target = Find(to.Text());
        if (!target) {
            std::vector<std::string> known;
            for (const State& state : states) known.push_back(state.name);
            to.FailUnknown("state", to.Text(), known);
        }
        const Node* condition = item.Find("if");
        // A missing `if` leaves a null condition, which `ChooseNext` takes as "once the body has
        // ended".
        transitions.push_back({condition ? loader.ReadCondition(*condition) : nullptr, target});
    }
    return transitions;
}

const std::string& StateGraph::NameOf(const State* state) {
    static const std::string none;
    return state ? state->name : none;
}

StateGraph::State* StateGraph::Find(std::string_view name) {
    for (State& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

const StateGraph& StateGraph::Innermost() const {
    return current && current->nested ? current->nested->Innermost() : *this;
}

void StateGraph::EnterFirstState() {
    Leave();
    Enter(states.front());
}

void StateGraph::Leave() {
    if (current && current->body) current->body->Reset();
    // Resetting a nested machine clears only its `executing` flag, so its own current state has to
    // be left explicitly.
    if (current && current->nested) current->nested->Leave();
    current = previous = triggered = nullptr;
}

void StateGraph::Enter(State& state) {
    // Kept aside because `Leave` clears `current` and `previous` alike. Entering the current state
    // again restarts it and makes it its own predecessor.
    State* const left = current;
    Leave();
    previous = left;
    current = &state;
    // A state with no body counts as ended at once, so a transition without a condition can leave
    // it at the next tick.
    bodyEnded = !state.body;
    if (state.nested) state.nested->EnterFirstState();
}

bool StateGraph::Trigger(std::string_view name) {
    State* state = Find(name);
    if (!state) return false;
    if (executing) {
        // The running body is still on the call stack, so the change is only noted. A later call
        // in the same tick replaces it.
        triggered = state;
    } else {
        Enter(*state);
    }
    return true;
}

StateGraph::State* StateGraph::ChooseNext(SceneObject& agent, Blackboard& blackboard) {
    const auto holds = [&](const Transition& transition) {
        return transition.condition ? transition.condition->Check(agent, blackboard) : bodyEnded;
    };
    for (const Transition& transition : anyState) {
        // Without the test on the target, a condition that stays true would restart its own state
        // at every tick.
        if (transition.target != current && holds(transition)) return transition.target;
    }
    for (const Transition& transition : current->transitions) {
        if (holds(transition)) return transition.target;
    }
    return nullptr;
}

TaskStatus StateGraph::OnExecute(SceneObject& agent, Blackboard& blackboard) {
    executing = true;
    if (State* next = ChooseNext(agent, blackboard)) Enter(*next);
    // An ended body runs again only with `repeat`, and only after `ChooseNext` found no way out.
    // If it ends in tick 5, a transition without a condition leaves in tick 6 before any second
    // pass.
    if (current->body && (!bodyEnded || current->repeat)) {
        bodyEnded = current->body->Execute(agent, blackboard) != TaskStatus::Running;
    }
    executing = false;
    if (triggered) Enter(*triggered);
    return TaskStatus::Running;
}

void StateGraph::ForEachChild(FunctionRef<void(TreeNode&)> visit) {
    if (current && current->body) visit(*current->body);
}

}  // namespace engine
