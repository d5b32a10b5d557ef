/*
 * Runs the console's pages as states keyed by name. A draw goes from the owner to its machine,
 * which raises an event with the current id, and comes back to the owner, which looks up that
 * state and draws it. The trailing callback bypasses the machine and reaches all states.
 */
#pragma once

#include "core/state_machine/state_machine_string.hpp"
#include "util/prelude.hpp"

namespace kelbot {

template <class T>
class IStateSubConsole : public IStateBase<T> {
public:
    virtual void OnSubGUI() = 0;
    virtual void OnPostSubGUIAlways() = 0;
};

/// A page of the console, as four callbacks.
class StateSubConsole : public StateBase<std::string, IStateSubConsole<std::string>> {
public:
    void OnSubGUI() override { Invoke(onSubGUI); }
    void OnPostSubGUIAlways() override { Invoke(onPostSubGUIAlways); }

    StateCallback onSubGUI;
    StateCallback onPostSubGUIAlways;
};

/// Its state is the title of the page that is shown.
class SubConsoleStateMachine : public StateMachineBaseString {
public:
    // The machine knows only the current id, so drawing is left to whoever listens to the event.
    void SubGUI() { onSubGUI(CurrentStateID(), *this); }

    Event<const std::string&, SubConsoleStateMachine&> onSubGUI;
};

class SubConsoleStateMachineOwner
    : public StateMachineStringOwnerBase<SubConsoleStateMachine, IStateSubConsole<std::string>> {
public:
    // The base is constructed first, so the machine already exists here. Without this handler a
    // draw request would never reach a state.
    SubConsoleStateMachineOwner() { stateMachine->onSubGUI.Add(this, &SubConsoleStateMachineOwner::OnSubGUIState); }

    /// Takes the place of an earlier state of the same name.
    void AddState(const std::string& stateID, StateCallback onEnter, StateCallback onSubGUI, StateCallback onExit,
                  StateCallback onPostSubGUIAlways) {
        const auto state = std::make_shared<StateSubConsole>();
        state->onEnter = std::move(onEnter);
        state->onSubGUI = std::move(onSubGUI);
        state->onExit = std::move(onExit);
        state->onPostSubGUIAlways = std::move(onPostSubGUIAlways);
        states[stateID] = state;
    }

    void SubGUI() { stateMachine->SubGUI(); }
    void PostSubGUIAlways() {
        // With pages A and B and A on show, both are called, though only A was drawn.
        for (const auto& [stateID, state] : states) state->OnPostSubGUIAlways();
    }

private:
    void OnSubGUIState(const std::string& stateID, SubConsoleStateMachine&) { StateFor(stateID)->OnSubGUI(); }
};

}  // namespace kelbot
