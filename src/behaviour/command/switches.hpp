#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "util/maths/vector2_cases.hpp"

namespace kelbot::tasks {

/// Runs the one child that a case selects, and fails when there is no such child.
class CaseSwitch : public Composite {
public:
    static void Describe(Type<CaseSwitch>& type);

    /// Chooses again at every tick, interrupting the running child when the case has changed.
    bool dynamic = false;
    int current = 0;
    /// The child that last answered Running. It survives a reset.
    int runningIndex = 0;

protected:
    /// Nothing when the agent cannot say.
    virtual std::optional<int> ChooseCase(SceneObject& agent) = 0;

private:
    TaskStatus OnExecute(SceneObject& agent, Blackboard& blackboard) override;
};

/// One child for each state of a group, in the order of the group's id list.
class CommandableStateSwitch : public CaseSwitch {
public:
    static void Describe(Type<CommandableStateSwitch>& type);

    int stateGroupId = 0;

private:
    std::optional<int> ChooseCase(SceneObject& agent) override;
};

/// One child for each value of an enumeration, counting from 0.
template <Enumeration T>
class EnumSwitchBase : public CaseSwitch {
public:
    static void Describe(Type<EnumSwitchBase>& type) { type.template Extends<CaseSwitch>().FIELD(enumCase); }

    Parameter<T> enumCase;

private:
    std::optional<int> ChooseCase(SceneObject&) override { return static_cast<int>(enumCase.Value()); }
};

class Vector2CasesSwitch : public EnumSwitchBase<Vector2Cases> {
public:
    static void Describe(Type<Vector2CasesSwitch>& type);
};

}  // namespace kelbot::tasks
