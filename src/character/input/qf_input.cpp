#include "character/input/qf_input.hpp"

#include "engine/input/input.hpp"

namespace kelbot {

ENGINE_ENUM(QFInput::ButtonStates, Off, ButtonDown, ButtonPressed, ButtonUp);

QFInput::IMButton::IMButton(const std::string& playerID, const std::string& buttonID, ButtonMethod down,
                            ButtonMethod pressed, ButtonMethod up)
    : ButtonID(playerID + "_" + buttonID),
      ButtonDownMethod(std::move(down)),
      ButtonPressedMethod(std::move(pressed)),
      ButtonUpMethod(std::move(up)) {}

void QFInput::IMButton::Trigger(const ButtonMethod& method, ButtonStates state) {
    if (method) {
        method();
    } else {
        State.ChangeState(state);
    }
}

void QFInput::IMButton::ReadKey() {
    const bool held = Input::ButtonHeld(ButtonID);
    if (held) TriggerButtonPressed();
    if (Input::ButtonDown(ButtonID)) TriggerButtonDown();
    // Keys are not read while input is switched off. One that was let go meanwhile must not stay pressed.
    if (Input::ButtonUp(ButtonID) || (heldByKey && !held)) TriggerButtonUp();
    heldByKey = held;
}

}  // namespace kelbot
