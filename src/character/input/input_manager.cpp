/*
 * Gathers a player's movement and button input, from devices each frame while detection is active
 * or from touch controls through the setters. OnStart builds the buttons and axis names, both
 * prefixed or tagged with PlayerID. Reading a button and advancing its state are separate steps:
 * GetInputButtons does the first and ProcessButtonStates the second.
 */
#include "character/input/input_manager.hpp"

#include "core/events/framework_events.hpp"

namespace kelbot {

using QFInput::ButtonStates;

ENGINE_TYPE(InputManager, Component) {
    type.FIELD(InputDetectionActive).FIELD(PlayerID).FIELD(AutoMobileDetection).FIELD(SmoothMovement).FIELD(Threshold);
    type.READABLE(PrimaryMovement).OPERATION(Restart);
}

void InputManager::OnStart() {
    ControlsModeDetection();
    InitializeButtons();
    InitializeAxis();
}

void InputManager::ControlsModeDetection() {
    ControlsModeEvent::Trigger(true, MovementControls::Joystick);
    isMobile = AutoMobileDetection;
}

void InputManager::InitializeButtons() {
    // Must come before the first AddButton, whose value() throws while there is no list. A
    // repeated call discards the buttons of the old list.
    ButtonList.emplace();
    AddJumpAndPickupButtons("");
    CreateTouchScreenButton();
}

InputManager::IMButton* InputManager::AddButton(const std::string& name, IMButton::ButtonMethod down,
                                                IMButton::ButtonMethod pressed, IMButton::ButtonMethod up) {
    auto button = std::make_unique<IMButton>(PlayerID, name, std::move(down), std::move(pressed), std::move(up));
    // The list owns the button. The returned pointer survives later additions, because growth
    // moves the owning pointers and not the buttons themselves.
    return ButtonList.value().emplace_back(std::move(button)).get();
}

// The suffix tells sets of buttons apart: "2" would give "Jump2". Another call adds to the list
// and points JumpButton and PickupKelbotButton at the newest pair.
void InputManager::AddJumpAndPickupButtons(const std::string& suffix) {
    JumpButton = AddButton(
        "Jump" + suffix, [this] { JumpButtonDown(); }, [this] { JumpButtonPressed(); }, [this] { JumpButtonUp(); });
    PickupKelbotButton = AddButton(
        "PickupKelbot" + suffix, [this] { PickupKelbotButtonDown(); }, [this] { PickupKelbotButtonPressed(); },
        [this] { PickupKelbotButtonUp(); });
}

// Held outside ButtonList, so the loops that read and reset the buttons pass it by, and
// ProcessButtonStates has to name it.
void InputManager::CreateTouchScreenButton() {
    _touchScreen1 = std::make_unique<IMButton>(
        PlayerID, "TouchScreen1", [this] { TouchScreen1Down(); }, [this] { TouchScreen1Pressed(); },
        [this] { TouchScreen1Up(); });
}

// The names are fixed here, so a later change of PlayerID has no effect on them until this runs
// again.
void InputManager::InitializeAxis() {
    _axisHorizontal = PlayerID + "_Horizontal";
    _axisVertical = PlayerID + "_Vertical";
    _axisSecondaryHorizontal = PlayerID + "_SecondaryHorizontal";
    _axisSecondaryVertical = PlayerID + "_SecondaryVertical";
    _axisShoot = PlayerID + "_ShootAxis";
    _axisShootSecondary = PlayerID + "_SecondaryShootAxis";
}

std::span<const std::unique_ptr<InputManager::IMButton>> InputManager::Buttons() const {
    // An empty span lets the loops run harmlessly before OnStart has built the list.
    if (!ButtonList) return {};
    return *ButtonList;
}

void InputManager::SetState(IMButton* button, ButtonStates state) {
    if (button) button->State.ChangeState(state);
}

void InputManager::OnFrame() {
    if (InputDetectionActive) ReadDevices();
}

void InputManager::ReadDevices() {
    SetMovement();
    SetSecondaryMovement();
    GetInputButtons();
}

void InputManager::GetInputButtons() {
    for (const auto& button : Buttons()) button->ReadKey();
}

void InputManager::ProcessButtonStates() {
    for (const auto& button : Buttons()) ProcessButtonStates(button.get());
    ProcessButtonStates(_touchScreen1.get());
    ProcessButtonStates(RuntimeDebugConsole);
}

// Moves a button at most one step a call: down becomes pressed, which the second test does not
// match, and up becomes off.
void InputManager::ProcessButtonStatesNoDelay(IMButton* button) {
    if (QFInput::StateOf(button) == ButtonStates::ButtonDown) SetState(button, ButtonStates::ButtonPressed);
    if (QFInput::StateOf(button) == ButtonStates::ButtonUp) SetState(button, ButtonStates::Off);
}

// This and the five setters below share one condition and drop the value when it fails. The
// single-axis ones leave the other axis as it was.
void InputManager::SetMovement(Vector2 movement) {
    if (TakesTouchMovement()) _primaryMovement = movement;
}

void InputManager::SetSecondaryMovement(Vector2 movement) {
    if (TakesTouchMovement()) _secondaryMovement = movement;
}

void InputManager::SetHorizontalMovement(float x) {
    if (TakesTouchMovement()) _primaryMovement.x = x;
}

void InputManager::SetVerticalMovement(float y) {
    if (TakesTouchMovement()) _primaryMovement.y = y;
}

void InputManager::SetSecondaryHorizontalMovement(float x) {
    if (TakesTouchMovement()) _secondaryMovement.x = x;
}

void InputManager::SetSecondaryVerticalMovement(float y) {
    if (TakesTouchMovement()) _secondaryMovement.y = y;
}

void InputManager::ResetMovement() {
    // On mobile, or with detection off, the stored movement stays, even through Restart.
    if (!isMobile && InputDetectionActive) _primaryMovement = {};
}

void InputManager::ResetSecondaryMovement() {
    if (!isMobile && InputDetectionActive) _secondaryMovement = {};
}

void InputManager::ResetInputButtons() {
    for (const auto& button : Buttons()) {
        // Buttons that are already off are skipped, so they get no release without a press.
        if (button->State.CurrentState() != ButtonStates::Off) button->TriggerButtonUp();
    }
}

void InputManager::Restart() {
    ResetMovement();
    ResetSecondaryMovement();
    // Unlike the two movement resets, this one runs whatever isMobile and InputDetectionActive
    // say.
    ResetInputButtons();
}

}  // namespace kelbot
