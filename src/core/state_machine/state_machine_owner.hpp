/*
 * Connects a state machine, which knows only identifiers, to the state objects that do the work.
 * An owner installs callbacks in its machine; a change or tick goes from the owner to the machine,
 * back through a callback with the identifier, and on to the state found in the table. The base
 * handles entering and leaving, and the derived owners add the ticks for their kind of state.
 * States are added first, then the machine is started, then it is ticked.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "core/state_machine/state.hpp"
#include "core/state_machine/state_machine.hpp"
#include "engine/scene/time.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {

/// Binds a machine to a table of states. Entering, leaving or ticking a state that is not in the table throws.
template <class TStateMachine, class TStateID, class TState>
class StateMachineOwnerBase {
public:
    using StateIDType = TStateID;

    // Delegates to the constructor below, so that a default machine gets its callbacks in the same
    // way as one passed in.
    StateMachineOwnerBase() : StateMachineOwnerBase(std::make_unique<TStateMachine>()) {}
    explicit StateMachineOwnerBase(std::unique_ptr<TStateMachine> machine) : stateMachine(std::move(machine)) {
        if (!stateMachine) ExeptionHelper::ArgumentNull("stateMachine");
        // Replaces any enter and exit callbacks that the given machine already had. The callbacks
        // hold `this`, which is why an owner can be neither copied nor moved. They call virtual
        // methods, so an override in a derived owner is reached.
        stateMachine->onEnterState = [this](TStateID id, auto& from) { OnEnterState(id, from); };
        stateMachine->onExitState = [this](TStateID id, auto& from) { OnExitState(id, from); };
    }
    StateMachineOwnerBase(const StateMachineOwnerBase&) = delete;
    StateMachineOwnerBase& operator=(const StateMachineOwnerBase&) = delete;
    virtual ~StateMachineOwnerBase() = default;

    // Empties only the table. The machine keeps its current identifier, so that state has to be
    // added again before the next tick or change.
    void Clear() { states.clear(); }

    void AddState(TStateID stateID, std::shared_ptr<TState> state) {
        if (!state) ExeptionHelper::ArgumentNull("state");
        // `emplace` leaves an existing entry as it is, so a second state under the same identifier
        // is reported and does not replace the first.
        if (!states.emplace(stateID, std::move(state)).second) ExeptionHelper::DuplicateKey();
    }

    // With `enterInitialState` false the table is not consulted, so a missing initial state shows
    // up only when it is first ticked or left.
    void Start(TStateID stateID, bool enterInitialState) { stateMachine->Start(stateID, enterInitialState); }
    // A change from A to B calls A's `OnExit`, then B's `OnEnter`, before it returns. Asking for
    // the current state calls neither.
    virtual void ChangeState(TStateID stateID) { stateMachine->ChangeState(stateID); }

    TStateID GetCurrentStateID() const { return stateMachine->CurrentStateID(); }
    TStateID GetPreviousStateID() const { return stateMachine->PreviousStateID(); }
    // Compares with the machine's own `StateEquals`, so these answers agree with what
    // `ChangeState` regards as the same state.
    bool IsCurrentState(TStateID state) const { return stateMachine->StateEquals(GetCurrentStateID(), state); }
    bool IsPreviousState(TStateID state) const { return stateMachine->StateEquals(GetPreviousStateID(), state); }

protected:
    // An override that does not call this version keeps the state's own `OnEnter` from running.
    virtual void OnEnterState(TStateID stateID, StateMachineBase<TStateID>&) { StateFor(stateID)->OnEnter(); }
    virtual void OnExitState(TStateID stateID, StateMachineBase<TStateID>&) { StateFor(stateID)->OnExit(); }

    /// Shared, so that a state outlives a `Clear` made from one of its own callbacks.
    std::shared_ptr<TState> StateFor(const TStateID& stateID) const {
        const auto entry = states.find(stateID);
        if (entry == states.end()) ExeptionHelper::KeyNotFound();
        return entry->second;
    }

    std::unique_ptr<TStateMachine> stateMachine;
    // Looked up by the identifier's order, so `TStateID` needs `<` as well as the equality used by
    // the machine.
    std::map<TStateID, std::shared_ptr<TState>> states;
};

/// The owner of a machine with one tick. Fill it with `StateMachineOwnerUtil::AddState`.
template <class TStateID, class TStateMachine = StateMachine<TStateID>>
class StateMachineOwner : public StateMachineOwnerBase<TStateMachine, TStateID, IState<TStateID>> {
public:
    StateMachineOwner() : StateMachineOwner(std::make_unique<TStateMachine>()) {}
    // The base constructor binds entering and leaving; only the tick is left to bind here.
    explicit StateMachineOwner(std::unique_ptr<TStateMachine> machine)
        : StateMachineOwner::StateMachineOwnerBase(std::move(machine)) {
        this->stateMachine->onExecuteState = [this](TStateID id, auto& from) { OnExecuteState(id, from); };
    }

    // Ticks one state per call. If that state changes the machine, the new one is entered at once
    // but first ticked by the next `Execute`.
    void Execute() { this->stateMachine->Execute(); }

protected:
    virtual void OnExecuteState(TStateID stateID, StateMachine<TStateID>&) { this->StateFor(stateID)->OnExecute(); }
};

/// An owner ticked from the fixed step, which counts the time spent in the current state.
template <class TStateID, class TStateMachine = StateMachine<TStateID>>
class StateMachineOwnerWithFixedTimeEllapsed : public StateMachineOwner<TStateID, TStateMachine> {
public:
    /// Counted after each tick, so a change made from inside a tick starts at one step.
    float StateTimeEllapsed() const { return stateTimeEllapsed; }

    /// Asking for the current state restarts its time too.
    void ChangeState(TStateID stateID) override {
        // Reset before the change, so the exit and enter callbacks both read 0. A state that needs
        // its total time must read it before asking for the change.
        stateTimeEllapsed = 0;
        StateMachineOwner<TStateID, TStateMachine>::ChangeState(stateID);
    }

protected:
    void OnExecuteState(TStateID stateID, StateMachine<TStateID>& machine) override {
        StateMachineOwner<TStateID, TStateMachine>::OnExecuteState(stateID, machine);
        // Adds one fixed step per `Execute`, so it matches real time only if called once per step:
        // with a step of 0.02, three ticks give 0.06.
        stateTimeEllapsed += engine::Time::FixedDelta();
    }

private:
    float stateTimeEllapsed = 0;
};

/// The owner of a machine ticked every frame and every fixed step.
template <class TStateID>
class StateMachineOwnerUpdateFixedUpdate
    : public StateMachineOwnerBase<StateMachineUpdateFixedUpdate<TStateID>, TStateID,
                                   IStateUpdateFixedUpdate<TStateID>> {
public:
    using Machine = StateMachineUpdateFixedUpdate<TStateID>;

    StateMachineOwnerUpdateFixedUpdate() : StateMachineOwnerUpdateFixedUpdate(std::make_unique<Machine>()) {}
    explicit StateMachineOwnerUpdateFixedUpdate(std::unique_ptr<Machine> machine)
        : StateMachineOwnerUpdateFixedUpdate::StateMachineOwnerBase(std::move(machine)) {
        // Both ticks read the same current state, so a change made in one decides which state the
        // other reaches next.
        this->stateMachine->onUpdateState = [this](TStateID id, Machine& from) { OnUpdateState(id, from); };
        this->stateMachine->onFixedUpdateState = [this](TStateID id, Machine& from) { OnFixedUpdateState(id, from); };
    }

    void Update() { this->stateMachine->Update(); }
    void FixedUpdate() { this->stateMachine->FixedUpdate(); }

private:
    void OnUpdateState(TStateID stateID, Machine&) { this->StateFor(stateID)->OnUpdate(); }
    void OnFixedUpdateState(TStateID stateID, Machine&) { this->StateFor(stateID)->OnFixedUpdate(); }
};

/// The owner of a machine ticked in and after every frame.
template <class TStateID, class TStateMachine = StateMachineUpdateLateUpdate<TStateID>>
class StateMachineOwnerUpdateLateUpdate
    : public StateMachineOwnerBase<TStateMachine, TStateID, IStateUpdateLateUpdate<TStateID>> {
public:
    StateMachineOwnerUpdateLateUpdate() : StateMachineOwnerUpdateLateUpdate(std::make_unique<TStateMachine>()) {}
    explicit StateMachineOwnerUpdateLateUpdate(std::unique_ptr<TStateMachine> machine)
        : StateMachineOwnerUpdateLateUpdate::StateMachineOwnerBase(std::move(machine)) {
        this->stateMachine->onUpdateState = [this](TStateID id, auto& from) { OnUpdateState(id, from); };
        this->stateMachine->onLateUpdateState = [this](TStateID id, auto& from) { OnLateUpdateState(id, from); };
    }

    // Call this before `LateUpdate` in a frame. If A's `OnUpdate` changes to B, B gets
    // `OnLateUpdate` in that same frame, before its first `OnUpdate`.
    void Update() { this->stateMachine->Update(); }
    void LateUpdate() { this->stateMachine->LateUpdate(); }

protected:
    virtual void OnUpdateState(TStateID stateID, StateMachineUpdateLateUpdate<TStateID>&) {
        this->StateFor(stateID)->OnUpdate();
    }
    virtual void OnLateUpdateState(TStateID stateID, StateMachineUpdateLateUpdate<TStateID>&) {
        this->StateFor(stateID)->OnLateUpdate();
    }
};

}  // namespace kelbot
