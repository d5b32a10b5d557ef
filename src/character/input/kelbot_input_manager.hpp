#pragma once

#include "character/input/input_manager.hpp"

namespace kelbot {

class CommonJoyStick;

/// Turns the on-screen controls and the keys into what abilities poll. Its buttons exist only once
/// `InitializeButtons` has run, which the level manager does after loading the head-up display.
class KelbotInputManager : public InputManager {
public:
    enum class ControlType { TypeA, TypeB };

    static void Describe(Type<KelbotInputManager>& type);
    /// The manager that started last; empty before that and once its scene has gone.
    static Ref<KelbotInputManager> RInstance();
    /// Whether there is a manager and its input is active.
    static bool IsGateOpen();

    /// The master gate. Closing it freezes movement and the gated buttons as they are; it releases nothing.
    bool IsActiveInput() const { return isActiveInput; }
    void SetIsActiveInput(bool active) { isActiveInput = active; }

    void InitializeMainGame();
    /// Builds the layout's buttons, and binds the objects named "btn_Jump" and "btn_Action".
    void InitializeButtons() override;
    /// Binds the objects named "JoystickKnob" and "RightJoystickKnob".
    void InitializeAxis() override;

    using InputManager::SetMovement;
    void SetMovement(Vector2 movement) override;
    void SetThrow(Vector2 aim);
    void ApplicationPauseJoyStick();

    void JumpButtonDown() override { SetGatedState(JumpButton, QFInput::ButtonStates::ButtonDown); }
    void JumpButtonPressed() override { SetGatedState(JumpButton, QFInput::ButtonStates::ButtonPressed); }
    void JumpButtonUp() override { SetGatedState(JumpButton, QFInput::ButtonStates::ButtonUp); }
    void RuntimeDebugConsoleDown() override {}
    void RuntimeDebugConsolePressed() override {}
    void RuntimeDebugConsoleUp() override {}

    KELBOT_BUTTON(HorizontalRight, SetGatedState)
    KELBOT_BUTTON(HorizontalLeft, SetGatedState)
    KELBOT_BUTTON(VerticalUp, SetGatedState)
    KELBOT_BUTTON(VerticalDown, SetGatedState)

    ControlType controlType = ControlType::TypeA;
    Ref<CommonJoyStick> RightJoyStick;
    Ref<CommonJoyStick> LeftJoyStick;
    /// The right stick's direction, or zero.
    Vector2 ThrowVector;

protected:
    void OnStart() override;
    void OnFrame() override;

    virtual void InitializeButtonsTypeA();
    virtual void InitializeButtonsTypeB();

private:
    bool TakesInput() const { return isActiveInput && InputDetectionActive; }
    void SetGatedState(IMButton* button, QFInput::ButtonStates state) const;
    void AddHorizontalButtons(const std::string& suffix);
    void BindOnScreenButtons();

    bool isActiveInput = false;
};

}  // namespace kelbot
