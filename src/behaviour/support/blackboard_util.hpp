#pragma once

#include "engine/graph/blackboard.hpp"
#include "util/prelude.hpp"

/// Writes that leave a variable, and whatever observes it, undisturbed when the value is the same.
/// A variable of another type than `T` is an error.
namespace kelbot::BlackboardUtil {

/// False, with nothing added, when there is no such variable.
template <class T>
bool SetIfVariableExists(Blackboard& blackboard, std::string_view name, const T& value) {
    Variable* variable = blackboard.Find(name);
    if (!variable) return false;
    if (!(variable->Get<T>() == value)) variable->Set(value);
    return true;
}

template <class T>
void SetOrAddVariable(Blackboard& blackboard, std::string_view name, const T& value) {
    if (!blackboard.HasVariable(name)) blackboard.AddVariable<T>(std::string(name));
    SetIfVariableExists(blackboard, name, value);
}

}  // namespace kelbot::BlackboardUtil
