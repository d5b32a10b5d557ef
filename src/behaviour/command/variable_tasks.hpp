/*
 * Defines the tasks that copy a value between a graph parameter and one of a character's numbered
 * variables. The base holds the variable's number and builds the label, a template layer adds the
 * typed parameter, and the get and set tasks on top move the value in OnStart and end at once.
 * InfoText may run without an agent, and then shows the bare number instead of asking the
 * database.
 */
#pragma once

#include "behaviour/support/task_prelude.hpp"
#include "core/contracts/commandable.hpp"

namespace kelbot::tasks {

/// A task on one of a character's numbered variables. An id that is not registered with the task's type is an error.
class CharacterCommandVariableBase : public ActionOn<ICommandableVariable> {
public:
    static void Describe(Type<CharacterCommandVariableBase>& type);

    int variableId = 0;

protected:
    /// "Name = value", with the value's own name where the variable has an override. It needs the agent.
    std::string AssignmentText(const std::string& valueText, std::optional<int> number) const;
};

template <class T>
class CharacterCommandVariable : public CharacterCommandVariableBase {
protected:
    // Hides the base's overload of the same name, so the call below has to be qualified to reach
    // it.
    std::string AssignmentText(const Parameter<T>& parameter) const {
        std::optional<int> number;
        // Only an int can match an override's list of values. For other types `if constexpr` drops
        // the assignment, which need not compile for them.
        if constexpr (std::is_same_v<T, int>) number = parameter.Value();
        return CharacterCommandVariableBase::AssignmentText(parameter.Text(), number);
    }
};

template <class T>
class CharacterCommandGetVariable : public CharacterCommandVariable<T> {
public:
    static void Describe(Type<CharacterCommandGetVariable>& type) {
        // Extends names CharacterCommandVariableBase because the class between them has no
        // description or fields of its own.
        type.template Extends<CharacterCommandVariableBase>();
        type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Command_Generic}).FIELD(getValue);
    }

    // The destination: OnStart overwrites it with the variable's value.
    Parameter<T> getValue;

private:
    void OnStart() override {
        // T has to be spelled out, as there is no argument to deduce it from. It must be the type
        // the variable was registered with.
        getValue.SetValue(this->agent->template GetCommandableVariable<T>(this->variableId));
        this->End();
    }
    std::string InfoText() override {
        if (this->agent) return "Command:変数取得:" + this->AssignmentText(getValue);
        return Format("Command:変数取得:{0} = {1}", this->variableId, getValue.Text());
    }
};

template <class T>
class CharacterCommandSetVariable : public CharacterCommandVariable<T> {
public:
    static void Describe(Type<CharacterCommandSetVariable>& type) {
        type.template Extends<CharacterCommandVariableBase>();
        type.Annotate(EditorNames{TaskCategoryNames::Kelbot_Character_Command_Generic}).FIELD(setValue);
    }

    Parameter<T> setValue;

private:
    void OnStart() override {
        // Here the type follows from `setValue.Value()`, so the parameter's T decides which type
        // the variable must have.
        this->agent->SetCommandableVariable(this->variableId, setValue.Value());
        this->End();
    }
    std::string InfoText() override {
        // AssignmentText dereferences the agent, so this test has to come first.
        if (this->agent) return "Command:変数設定:" + this->AssignmentText(setValue);
        return Format("Command:変数設定:Variable ID = {0} : Set Value = {1}", this->variableId, setValue.Text());
    }
};

class CharacterCommandGetVariableInteger : public CharacterCommandGetVariable<int> {
public:
    static void Describe(Type<CharacterCommandGetVariableInteger>& type);
};

class CharacterCommandSetVariableInteger : public CharacterCommandSetVariable<int> {
public:
    static void Describe(Type<CharacterCommandSetVariableInteger>& type);
};

/// A list of actions meant for grouping variable tasks.
class CharacterCommandVariableList : public ActionList {
public:
    static void Describe(Type<CharacterCommandVariableList>& type);
};

}  // namespace kelbot::tasks
