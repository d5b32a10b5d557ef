#pragma once

#include "core/events/qf_event_manager.hpp"

namespace kelbot {

class QFIStateMachine {
public:
    virtual ~QFIStateMachine() = default;

    /// Whether each change is raised as a `QFStateChangeEvent`.
    virtual bool TriggerEvents() const = 0;
    virtual void SetTriggerEvents(bool triggerEvents) = 0;
};

template <class T>
class QFStateMachine;

template <class T>
struct QFStateChangeEvent {
    explicit QFStateChangeEvent(QFStateMachine<T>& stateMachine)
        : Target(stateMachine.Target),
          TargetStateMachine(&stateMachine),
          NewState(stateMachine.CurrentState()),
          PreviousState(stateMachine.PreviousState()) {}

    Ref<SceneObject> Target;
    /// Good for the delivery only.
    QFStateMachine<T>* TargetStateMachine;
    T NewState;
    T PreviousState;
};

/// The framework's smallest machine: a current and a previous value, with no callbacks.
template <class T>
class QFStateMachine : public QFIStateMachine {
public:
    QFStateMachine() = default;
    QFStateMachine(Ref<SceneObject> target, bool triggerEvents) : Target(target), _triggerEvents(triggerEvents) {}

    bool TriggerEvents() const override { return _triggerEvents; }
    void SetTriggerEvents(bool triggerEvents) override { _triggerEvents = triggerEvents; }

    T CurrentState() const { return _currentState; }
    T PreviousState() const { return _previousState; }

    virtual void ChangeState(T newState) {
        if (newState == _currentState) return;
        _previousState = std::exchange(_currentState, newState);
        Announce();
    }

    /// Not a swap: afterwards the two states are equal.
    virtual void RestorePreviousState() {
        _currentState = _previousState;
        Announce();
    }

    Ref<SceneObject> Target;

private:
    void Announce() {
        if (TriggerEvents()) QFEventManager::TriggerEvent(QFStateChangeEvent<T>(*this));
    }

    bool _triggerEvents = false;
    T _currentState{};
    T _previousState{};
};

}  // namespace kelbot
