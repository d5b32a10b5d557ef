#pragma once

#include "core/state_machine/qf_state_machine.hpp"
#include "util/prelude.hpp"

namespace kelbot {

namespace QFInput {

/// Down and up each last for the rest of the frame in which they happen.
enum class ButtonStates { Off, ButtonDown, ButtonPressed, ButtonUp };

/// A button that abilities poll. Its input manager owns it; others hold a `Ref`.
class IMButton : public Object {
public:
    using ButtonMethod = std::function<void()>;

    /// Without methods the triggers set the state directly.
    IMButton(const std::string& playerID, const std::string& buttonID, ButtonMethod down = {},
             ButtonMethod pressed = {}, ButtonMethod up = {});

    virtual void TriggerButtonDown() { Trigger(ButtonDownMethod, ButtonStates::ButtonDown); }
    virtual void TriggerButtonPressed() { Trigger(ButtonPressedMethod, ButtonStates::ButtonPressed); }
    virtual void TriggerButtonUp() { Trigger(ButtonUpMethod, ButtonStates::ButtonUp); }

    /// Follows the key that content maps to this button's id.
    void ReadKey();

    std::string ButtonID;
    ButtonMethod ButtonDownMethod;
    ButtonMethod ButtonPressedMethod;
    ButtonMethod ButtonUpMethod;
    QFStateMachine<ButtonStates> State{nullptr, false};

private:
    void Trigger(const ButtonMethod& method, ButtonStates state);

    bool heldByKey = false;
};

/// A button that does not exist is off.
inline ButtonStates StateOf(const IMButton* button) {
    return button ? button->State.CurrentState() : ButtonStates::Off;
}

}  // namespace QFInput

namespace QFInputButtonStatesUtil {

constexpr bool IsOff(QFInput::ButtonStates state) { return state == QFInput::ButtonStates::Off; }
constexpr bool IsDown(QFInput::ButtonStates state) { return state == QFInput::ButtonStates::ButtonDown; }
constexpr bool IsPressed(QFInput::ButtonStates state) { return state == QFInput::ButtonStates::ButtonPressed; }
constexpr bool IsUp(QFInput::ButtonStates state) { return state == QFInput::ButtonStates::ButtonUp; }
constexpr bool IsDownOrPressed(QFInput::ButtonStates state) { return IsDown(state) || IsPressed(state); }

}  // namespace QFInputButtonStatesUtil

}  // namespace kelbot
