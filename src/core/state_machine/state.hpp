#pragma once

#include <functional>

namespace kelbot {

using StateCallback = std::function<void()>;

/// What an owner asks of a state. `T` is the identifier type of the machine it belongs to.
template <class T>
class IStateBase {
public:
    virtual ~IStateBase() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

template <class T>
class IState : public IStateBase<T> {
public:
    virtual void OnExecute() = 0;
};

template <class T>
class IStateUpdateFixedUpdate : public IStateBase<T> {
public:
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
};

template <class T>
class IStateUpdateLateUpdate : public IStateBase<T> {
public:
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

/// A state made of callbacks, any of which may be unset. `Interface` is the state interface that it completes.
template <class T, class Interface = IStateBase<T>>
class StateBase : public Interface {
public:
    void OnEnter() override { Invoke(onEnter); }
    void OnExit() override { Invoke(onExit); }

    StateCallback onEnter;
    StateCallback onExit;

protected:
    static void Invoke(const StateCallback& callback) {
        if (callback) callback();
    }
};

template <class T>
class State : public StateBase<T, IState<T>> {
public:
    void OnExecute() override { this->Invoke(onExecute); }

    StateCallback onExecute;
};

template <class T>
class StateUpdateFixedUpdate : public StateBase<T, IStateUpdateFixedUpdate<T>> {
public:
    void OnUpdate() override { this->Invoke(onUpdate); }
    void OnFixedUpdate() override { this->Invoke(onFixedUpdate); }

    StateCallback onUpdate;
    StateCallback onFixedUpdate;
};

template <class T>
class StateUpdateLateUpdate : public StateBase<T, IStateUpdateLateUpdate<T>> {
public:
    void OnUpdate() override { this->Invoke(onUpdate); }
    void OnLateUpdate() override { this->Invoke(onLateUpdate); }

    StateCallback onUpdate;
    StateCallback onLateUpdate;
};

}  // namespace kelbot
