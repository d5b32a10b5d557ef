#pragma once

#include <string>
#include <string_view>

#include "core/state_machine/state_machine_owner_util.hpp"

namespace kelbot {

// Machines keyed by a text. Until `Start` the current identifier is the empty text.
using StateMachineBaseString = StateMachineBase<std::string>;
using StateMachineString = StateMachine<std::string>;
using StateMachineStringUpdateFixedUpdate = StateMachineUpdateFixedUpdate<std::string>;

template <class TStateMachine, class TState>
using StateMachineStringOwnerBase = StateMachineOwnerBase<TStateMachine, std::string, TState>;
using StateMachineStringOwner = StateMachineOwner<std::string>;
using StateMachineStringOwnerUpdateFixedUpdate = StateMachineOwnerUpdateFixedUpdate<std::string>;

namespace StateMachineOwnerUtil {

inline bool IsState(const StateMachineStringOwner& owner, std::string_view stateID) {
    return owner.GetCurrentStateID() == stateID;
}

}  // namespace StateMachineOwnerUtil
}  // namespace kelbot
