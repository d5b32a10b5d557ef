#pragma once

#include "engine/graph/variable.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The named variables that the graphs of one object share with each other and with code. Those that the graphs
/// declare are there from the first use, whatever hooks have run.
class Blackboard : public Component {
public:
    static void Describe(Type<Blackboard>& type);

    /// Null when there is none.
    Variable* Find(std::string_view name);
    /// Fails at `where`, with the nearest name.
    Variable& Require(std::string_view name, const Node& where);
    bool HasVariable(std::string_view name) { return Find(name) != nullptr; }

    /// Empty when there is none of that name and type.
    template <class T>
    VariableRef<T> GetVariable(std::string_view name) {
        Variable* variable = Find(name);
        return variable && variable->Fits<T>() ? variable : nullptr;
    }
    /// Throws when the name is taken.
    template <class T>
    VariableRef<T> AddVariable(std::string name) {
        return &Add(Variable::Create<T>(std::move(name)));
    }

    /// `T`'s default when the variable is missing.
    template <class T>
    T GetValue(std::string_view name) {
        const Variable* variable = Find(name);
        return variable ? variable->Get<T>() : T{};
    }
    /// Does nothing when the variable is missing: no graph can be looking at it.
    template <class T>
    void SetValue(std::string_view name, const T& value) {
        if (Variable* variable = Find(name)) variable->Set(value);
    }

    /// Adds the variables of a graph's `variables` map. One that exists keeps its value, and must have the same type.
    void Declare(const Node& declarations);

    void OnValidate() override;

private:
    void Prepare();
    Variable& Add(std::unique_ptr<Variable> variable);
    std::map<std::string, std::string> Values();

    /// First values that replace the graphs', and further variables.
    Node variables;
    std::vector<std::unique_ptr<Variable>> store;
    bool prepared = false;
};

}  // namespace engine
