/*
 * Connects the sticks, on-screen buttons and keys to what abilities poll, with `isActiveInput` as
 * a gate in between. `OnStart` opens the gate and makes an empty button list; `InitializeMainGame`
 * later fills it for the chosen layout and binds the scene's controls by object name. From then on
 * control events arrive as handler calls, while `OnFrame` reads the devices.
 */
#include "character/input/kelbot_input_manager.hpp"

#include "character/controls/common_button.hpp"
#include "character/controls/common_joy_stick.hpp"

namespace kelbot {

namespace {

/// A stick pushed no further than this walks at `SlowWalk` of the full speed.
constexpr float FullWalkTilt = 0.3f;
constexpr float SlowWalk = 0.75f;
constexpr float ThrowDeadZone = 0.2f;

RunState<Ref<KelbotInputManager>> current;

}  // namespace

ENGINE_ENUM(KelbotInputManager::ControlType, TypeA, TypeB);

ENGINE_TYPE(KelbotInputManager, InputManager) {
    type.FIELD(controlType).READABLE(IsActiveInput).READABLE(ThrowVector);
    type.OPERATION(InitializeMainGame).OPERATION(SetIsActiveInput);
}

Ref<KelbotInputManager> KelbotInputManager::RInstance() { return *current; }

bool KelbotInputManager::IsGateOpen() { return RInstance() && RInstance()->isActiveInput; }

void KelbotInputManager::OnStart() {
    *current = this;
    isActiveInput = true;
    ControlsModeDetection();
    // Must happen before `InitializeButtons`, which gives up when there is no list.
    ButtonList.emplace();
    CreateTouchScreenButton();
}

void KelbotInputManager::OnFrame() {
    if (TakesInput()) ReadDevices();
}

// Both steps search the scene for controls by name, so these must exist by now. One created later
// stays unbound until this runs again.
void KelbotInputManager::InitializeMainGame() {
    InitializeButtons();
    InitializeAxis();
}

void KelbotInputManager::InitializeButtons() {
    Log::Warning(" ButtonList Reset");
    if (!ButtonList) {
        Log::Warning(" ERROR! : ButtonList not found   " + GetObject().Name());
        return;
    }
    // Buttons that the new layout leaves out, such as the vertical ones in `TypeB`, then read as
    // off instead of keeping an old state.
    ButtonList->clear();
    if (controlType == ControlType::TypeA) {
        InitializeButtonsTypeA();
    } else {
        InitializeButtonsTypeB();
    }
    BindOnScreenButtons();
}

void KelbotInputManager::InitializeButtonsTypeA() {
    AddHorizontalButtons("");
    // A trigger calls the given method instead of changing the state itself, so a key press passes
    // through the virtual handler and its gate.
    VerticalUpButton = AddButton(
        "VerticalUp", [this] { VerticalUpButtonDown(); }, [this] { VerticalUpButtonPressed(); },
        [this] { VerticalUpButtonUp(); });
    VerticalDownButton = AddButton(
        "VerticalDown", [this] { VerticalDownButtonDown(); }, [this] { VerticalDownButtonPressed(); },
        [this] { VerticalDownButtonUp(); });
    AddJumpAndPickupButtons("");
    CreateTouchScreenButton();
}

void KelbotInputManager::InitializeButtonsTypeB() {
    AddHorizontalButtons("_TypeB");
    AddJumpAndPickupButtons("_TypeB");
    CreateTouchScreenButton();
}

// Both layouts fill the same two members, so abilities need not know which is in use. Only the id
// differs, as in "HorizontalRight" and "HorizontalRight_TypeB".
void KelbotInputManager::AddHorizontalButtons(const std::string& suffix) {
    HorizontalRightButton = AddButton(
        "HorizontalRight" + suffix, [this] { HorizontalRightButtonDown(); }, [this] { HorizontalRightButtonPressed(); },
        [this] { HorizontalRightButtonUp(); });
    HorizontalLeftButton = AddButton(
        "HorizontalLeft" + suffix, [this] { HorizontalLeftButtonDown(); }, [this] { HorizontalLeftButtonPressed(); },
        [this] { HorizontalLeftButtonUp(); });
}

void KelbotInputManager::BindOnScreenButtons() {
    // Clearing first keeps repeated initialization from stacking handlers, but also drops
    // listeners that others added. The pointer is to a virtual method, so `JumpButtonDown` reaches
    // the gated override in this class.
    const auto rebind = [this](Event<>& event, Handler handler) {
        event.Clear();
        event.Add(this, handler);
    };
    for (CommonButton* button : FindComponents<CommonButton>()) {
        const std::string& name = button->GetObject().Name();
        if (name == "btn_Jump") {
            rebind(button->ButtonPressedFirstTime, &InputManager::JumpButtonDown);
            rebind(button->ButtonReleased, &InputManager::JumpButtonUp);
        } else if (name == "btn_Action") {
            rebind(button->ButtonPressedFirstTime, &InputManager::PickupKelbotButtonDown);
            rebind(button->ButtonReleased, &InputManager::PickupKelbotButtonUp);
            rebind(button->ButtonPressed, &InputManager::PickupKelbotButtonPressed);
        }
    }
}

void KelbotInputManager::InitializeAxis() {
    InputManager::InitializeAxis();
    // Set after the base call, so that the base cannot overwrite it.
    if (controlType == ControlType::TypeB) _axisHorizontal = PlayerID + "_Horizontal_TypeB";

    for (CommonJoyStick* stick : FindComponents<CommonJoyStick>()) {
        const std::string& name = stick->GetObject().Name();
        if (name == "JoystickKnob") {
            stick->JoystickValue.Clear();
            stick->JoystickValue.Add(this, [this](Vector2 value) { SetMovement(value); });
            LeftJoyStick = stick;
        } else if (name == "RightJoystickKnob") {
            stick->JoystickValue.Clear();
            stick->JoystickValue.Add(this, &KelbotInputManager::SetThrow);
            RightJoyStick = stick;
        }
    }
}

// Input that arrives while the gate is closed is dropped, not kept for later.
void KelbotInputManager::SetGatedState(IMButton* button, QFInput::ButtonStates state) const {
    if (isActiveInput) SetState(button, state);
}

void KelbotInputManager::SetMovement(Vector2 movement) {
    if (!TakesInput()) return;
    // An x of 0.2 gives 0.75, -0.5 gives -1, and exactly 0.3 is still slow. Zero is handled apart,
    // so a centred stick stands still whatever `Math::Sign` returns for it.
    const float pace = std::abs(movement.x) > FullWalkTilt ? 1 : SlowWalk;
    _primaryMovement = {movement.x == 0 ? 0 : Math::Sign(movement.x) * pace, movement.y};
}

void KelbotInputManager::SetThrow(Vector2 aim) {
    // Keeps only the direction: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), while (0.1, 0.1)
    // is too short and gives zero.
    if (TakesInput()) ThrowVector = aim.Length() > ThrowDeadZone ? aim.Normalized() : Vector2::Zero;
}

void KelbotInputManager::ApplicationPauseJoyStick() {
    for (CommonJoyStick* stick : {LeftJoyStick, RightJoyStick}) {
        if (stick && stick->IsTouch()) stick->EndDrag();
    }
}

}  // namespace kelbot
