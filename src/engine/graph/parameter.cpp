/*
 * Holds the table of value adapters by type, and the untyped half of a parameter, which remembers
 * a variable's name and its link to a blackboard.
 */
#include "engine/graph/parameter.hpp"

#include <typeindex>

#include "engine/graph/graph_loader.hpp"

namespace engine {
namespace {

std::unordered_map<std::type_index, ValueAdapter>& Adapters() {
    // A local static exists from its first use, so registrations in other files can run before
    // this file's own.
    static std::unordered_map<std::type_index, ValueAdapter> adapters;
    return adapters;
}

}  // namespace

// The chain goes on only while each call returns true, which Add does even for a type already
// present, keeping the first adapter.
ENGINE_REGISTRATION = ValueAdapter::Register<bool>() && ValueAdapter::Register<int>() &&
                      ValueAdapter::Register<float>() && ValueAdapter::Register<std::string>() &&
                      ValueAdapter::Register<Vector2>() && ValueAdapter::Register<Vector3>() &&
                      ValueAdapter::Register<Color>() && ValueAdapter::Register<Ref<SceneObject>>() &&
                      ValueAdapter::Register<Ref<Transform>>();

const ValueAdapter* ValueAdapter::Find(const ValueType& valueType) {
    const auto found = Adapters().find(valueType.id);
    return found == Adapters().end() ? nullptr : &found->second;
}

bool ValueAdapter::Add(const std::type_info& id, ValueAdapter adapter) {
    Adapters().try_emplace(id, adapter);
    return true;
}

void ParameterBase::ClearName() {
    name.clear();
    variable = nullptr;
}

bool ParameterBase::ReadBinding(const Node& node, LoadContext& context, const VariableType& type) {
    ClearName();
    blackboardMode = NamesVariable(node);
    if (!blackboardMode) return false;
    // "$speed" gives "speed" and is linked at once; "$" alone leaves the name empty, which makes
    // the parameter none.
    name = node.Text().substr(1);
    if (!name.empty()) variable = &GraphLoader::From(context, node).RequireVariable(node, type);
    return true;
}

void ParameterBase::Link(Blackboard* blackboard, const VariableType& type) {
    Variable* found = blackboard && IsBound() ? blackboard->Find(name) : nullptr;
    // A missing or unfitting variable leaves it unlinked but keeps the name, so another blackboard
    // can still supply it.
    variable = found && found->GetType().Fits(type) ? found : nullptr;
}

}  // namespace engine
