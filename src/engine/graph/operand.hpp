#pragma once

#include "engine/graph/graph_loader.hpp"

namespace engine {

/// A parameter whose type is settled when the graph is read: a variable, or a constant kept in one.
class Operand {
public:
    Operand() = default;
    /// "$Name", or a value of the type that `model` has. An int and a float do not mix.
    Operand(const Node& node, const Variable& model, GraphLoader& loader) {
        if (NamesVariable(node)) {
            variable = &loader.RequireVariable(node, model.GetType());
            return;
        }
        constant = model.CreateAlike();
        constant->Read(node, loader);
        variable = constant.get();
    }

    explicit operator bool() const { return variable != nullptr; }
    Variable& operator*() const { return *variable; }
    Variable* operator->() const { return &*variable; }

private:
    Ref<Variable> variable;
    std::unique_ptr<Variable> constant;
};

}  // namespace engine
