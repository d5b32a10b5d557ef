/*
 * Declares the tasks through which a graph works on a separate state graph, its agent: two actions
 * that save a state name or run a tick, and a condition that tests a name.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "engine/graph/graph_owner.hpp"

namespace kelbot::tasks {

// Copies one of the agent's state names into a variable and ends at once.
class FSMOwnerGetStateName : public ActionOn<StateGraphOwner> {
public:
    enum class StateType { CurrentRoot, PreviousRoot, CurrentDeep, PreviousDeep };

    static void Describe(Type<FSMOwnerGetStateName>& type);

    StateType stateType = StateType::CurrentRoot;
    Parameter<std::string> saveAs;

private:
    void OnStart() override;
};

/// Gives one tick to a state graph that does not update by itself.
class FSMOwnerUpdateBehaviour : public ActionOn<StateGraphOwner> {
public:
    static void Describe(Type<FSMOwnerUpdateBehaviour>& type);

private:
    void OnStart() override;
};

// True while the chosen state name of the agent equals stateName.
class CheckFSMOwnerState : public ConditionOn<StateGraphOwner> {
public:
    // Deep comes first here but root comes first in StateType, so the numbers of the two enums are
    // not interchangeable. InfoText uses these values as indices.
    enum class Condition { CurrentDeepStateName, PreviousDeepStateName, CurrentRootStateName, PreviousRootStateName };

    static void Describe(Type<CheckFSMOwnerState>& type);

    Condition condition = Condition::CurrentDeepStateName;
    Parameter<std::string> stateName;

private:
    bool OnCheck() override;
    std::string InfoText() override;
};

}  // namespace kelbot::tasks
