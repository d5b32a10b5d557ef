#pragma once

#include <functional>
#include <utility>

namespace kelbot {

/// Holds a current and a previous state and reports every change. Owners bind to it, so it cannot move.
template <class TStateID>
class StateMachineBase {
public:
    using OnEnterStateDelegate = std::function<void(TStateID nextState, StateMachineBase& stateMachine)>;
    using OnExitStateDelegate = std::function<void(TStateID previousState, StateMachineBase& stateMachine)>;

    StateMachineBase() = default;
    StateMachineBase(const StateMachineBase&) = delete;
    StateMachineBase& operator=(const StateMachineBase&) = delete;
    virtual ~StateMachineBase() = default;

    TStateID CurrentStateID() const { return currentState; }
    TStateID PreviousStateID() const { return previousState; }

    virtual bool StateEquals(TStateID l, TStateID r) const { return l == r; }

    /// Also restarts a running machine, and never reports an exit.
    void Start(TStateID initialState, bool enterInitialState) {
        currentState = previousState = initialState;
        if (enterInitialState && onEnterState) onEnterState(initialState, *this);
    }

    /// The exit callback already sees the new state as current. A change made from inside a callback runs to its end
    /// first; this one then still enters its own target.
    void ChangeState(TStateID nextState) {
        if (StateEquals(currentState, nextState)) return;
        previousState = std::exchange(currentState, nextState);
        if (onExitState) onExitState(previousState, *this);
        if (onEnterState) onEnterState(nextState, *this);
    }

    OnEnterStateDelegate onEnterState;
    OnExitStateDelegate onExitState;

protected:
    template <class Machine>
    void Tick(const std::function<void(TStateID, Machine&)>& callback) {
        if (callback) callback(currentState, static_cast<Machine&>(*this));
    }

    TStateID currentState{};
    TStateID previousState{};
};

/// A machine with one tick.
template <class TStateID>
class StateMachine : public StateMachineBase<TStateID> {
public:
    using OnEexuteStateDelegate = std::function<void(TStateID currentState, StateMachine& stateMachine)>;

    void Execute() { this->Tick(onExecuteState); }

    OnEexuteStateDelegate onExecuteState;
};

/// A machine ticked every frame and every fixed step.
template <class TStateID>
class StateMachineUpdateFixedUpdate : public StateMachineBase<TStateID> {
public:
    using OnEexuteStateDelegate = std::function<void(TStateID, StateMachineUpdateFixedUpdate&)>;

    void Update() { this->Tick(onUpdateState); }
    void FixedUpdate() { this->Tick(onFixedUpdateState); }

    OnEexuteStateDelegate onUpdateState;
    OnEexuteStateDelegate onFixedUpdateState;
};

/// A machine ticked in and after every frame.
template <class TStateID>
class StateMachineUpdateLateUpdate : public StateMachineBase<TStateID> {
public:
    using OnEexuteStateDelegate = std::function<void(TStateID, StateMachineUpdateLateUpdate&)>;

    void Update() { this->Tick(onUpdateState); }
    void LateUpdate() { this->Tick(onLateUpdateState); }

    OnEexuteStateDelegate onUpdateState;
    OnEexuteStateDelegate onLateUpdateState;
};

}  // namespace kelbot
