/*
 * Builds state objects from callbacks or member functions and puts them into an owner's table.
 * Each `AddState` overload creates the state type that its owner ticks, moves the callbacks in,
 * fills the unset ones with a function that does nothing, and hands the state over. The form for
 * methods first wraps each one in a callback and then calls one of the other overloads.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/state_machine/state_machine_owner.hpp"

/// Registers states made of callbacks, in the order enter, ticks, exit; `nullptr` where a state has nothing to do:
///
///     AddState(fsm, StateID::Wait, nullptr, [this] { Look(); }, nullptr);
///     AddState(fsm, StateID::Fall, this, &Crusher::EnterFall, &Crusher::ExecuteFall, nullptr);
namespace kelbot::StateMachineOwnerUtil {
namespace detail {

inline void Empty() {}

// Takes pointers because the elements of an initializer list are read-only copies; through them
// the state's own members are filled. Callbacks already set are kept.
inline void FillEmpty(std::initializer_list<StateCallback*> callbacks) {
    for (StateCallback* callback : callbacks) {
        if (!*callback) *callback = Empty;
    }
}

template <class Self, class Method>
StateCallback Bind([[maybe_unused]] Self* self, [[maybe_unused]] Method method) {
    // Decided at compile time, as `self->*method` would not compile for `nullptr`. The empty
    // callback returned here is filled in later by `FillEmptyDelegate`.
    if constexpr (std::is_null_pointer_v<Method>) {
        return nullptr;
    } else {
        return [self, method] { (self->*method)(); };
    }
}

// Sets only the two callbacks that all state kinds share; the caller adds the ticks.
template <class TState>
std::shared_ptr<TState> MakeState(StateCallback onEnter, StateCallback onExit) {
    auto state = std::make_shared<TState>();
    state->onEnter = std::move(onEnter);
    state->onExit = std::move(onExit);
    return state;
}

}  // namespace detail

template <class T>
State<T>& FillEmptyDelegate(State<T>& state) {
    detail::FillEmpty({&state.onEnter, &state.onExecute, &state.onExit});
    return state;
}

template <class T>
StateUpdateFixedUpdate<T>& FillEmptyDelegate(StateUpdateFixedUpdate<T>& state) {
    detail::FillEmpty({&state.onEnter, &state.onUpdate, &state.onFixedUpdate, &state.onExit});
    return state;
}

template <class T>
StateUpdateLateUpdate<T>& FillEmptyDelegate(StateUpdateLateUpdate<T>& state) {
    detail::FillEmpty({&state.onEnter, &state.onUpdate, &state.onLateUpdate, &state.onExit});
    return state;
}

// `type_identity_t` keeps the identifier out of deduction, so its type comes from the owner alone.
// An owner keyed by `std::string` therefore accepts a plain literal such as "Wait".
template <class TStateID, class TStateMachine>
void AddState(StateMachineOwner<TStateID, TStateMachine>& owner, std::type_identity_t<TStateID> stateID,
              StateCallback onEnter, StateCallback onExecute, StateCallback onExit) {
    const auto state = detail::MakeState<State<TStateID>>(std::move(onEnter), std::move(onExit));
    state->onExecute = std::move(onExecute);
    FillEmptyDelegate(*state);
    // A duplicate identifier is refused here, after the state has been built.
    owner.AddState(stateID, state);
}

template <class TStateID>
void AddState(StateMachineOwnerUpdateFixedUpdate<TStateID>& owner, std::type_identity_t<TStateID> stateID,
              StateCallback onEnter, StateCallback onUpdate, StateCallback onFixedUpdate, StateCallback onExit) {
    const auto state = detail::MakeState<StateUpdateFixedUpdate<TStateID>>(std::move(onEnter), std::move(onExit));
    state->onUpdate = std::move(onUpdate);
    state->onFixedUpdate = std::move(onFixedUpdate);
    FillEmptyDelegate(*state);
    owner.AddState(stateID, state);
}

template <class TStateID, class TStateMachine>
void AddState(StateMachineOwnerUpdateLateUpdate<TStateID, TStateMachine>& owner, std::type_identity_t<TStateID> stateID,
              StateCallback onEnter, StateCallback onUpdate, StateCallback onLateUpdate, StateCallback onExit) {
    const auto state = detail::MakeState<StateUpdateLateUpdate<TStateID>>(std::move(onEnter), std::move(onExit));
    state->onUpdate = std::move(onUpdate);
    state->onLateUpdate = std::move(onLateUpdate);
    FillEmptyDelegate(*state);
    owner.AddState(stateID, state);
}

/// The same with methods of `self`, which must outlive the owner (it usually holds it).
template <class Owner, class Self, class... Methods>
    requires std::is_class_v<Self>
void AddState(Owner& owner, typename Owner::StateIDType stateID, Self* self, Methods... methods) {
    // The number of methods selects the overload: three for an owner with one tick, four for one
    // with two. The overloads must be declared above this template to be found, so one for a new
    // kind of owner belongs there too.
    AddState(owner, stateID, detail::Bind(self, methods)...);
}

}  // namespace kelbot::StateMachineOwnerUtil
