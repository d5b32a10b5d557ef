/*
 * Keeps the movement vectors and button states that abilities poll for one player. The handlers
 * are virtual and hand a button to `SetState`, so a subclass can step in between. `ButtonList`
 * owns the buttons, except the touch screen one, and the named members only refer to them.
 * `OnAfterFrame` moves the states on once the readers in `OnFrame` have had their turn at a down
 * or an up.
 */
#pragma once

#include "character/input/qf_input.hpp"
#include "core/singleton/singleton.hpp"

namespace kelbot {

/// Declares the button `Name##Button` with its three handlers: `Name##ButtonDown`, `...Pressed` and `...Up`.
#define KELBOT_BUTTON(Name, Setter)                                                                    \
    Ref<QFInput::IMButton> Name##Button;                                                               \
    virtual void Name##ButtonDown() { Setter(Name##Button, QFInput::ButtonStates::ButtonDown); }       \
    virtual void Name##ButtonPressed() { Setter(Name##Button, QFInput::ButtonStates::ButtonPressed); } \
    virtual void Name##ButtonUp() { Setter(Name##Button, QFInput::ButtonStates::ButtonUp); }

/// The movement vectors and buttons of one player. A button that no layout creates stays empty: read buttons with
/// `QFInput::StateOf`.
class InputManager : public Singleton<InputManager> {
public:
    using IMButton = QFInput::IMButton;

    static void Describe(Type<InputManager>& type);

    bool IsMobile() const { return isMobile; }
    Vector2 PrimaryMovement() const { return _primaryMovement; }
    Vector2 SecondaryMovement() const { return _secondaryMovement; }
    Vector2 TouchScreen1ScreenPosition() const { return _touchScreenPosition; }
    // Lent out from `_touchScreen1`, which is separate from `ButtonList`, so clearing the list
    // does not remove this button.
    Ref<IMButton> TouchScreen1() const { return _touchScreen1.get(); }

    virtual void ControlsModeDetection();
    /// Replaces every button, which empties the references that others hold.
    virtual void InitializeButtons();
    virtual void InitializeAxis();
    /// Appends a button to `ButtonList`.
    IMButton* AddButton(const std::string& name, IMButton::ButtonMethod down = {}, IMButton::ButtonMethod pressed = {},
                        IMButton::ButtonMethod up = {});

    virtual void GetInputButtons();
    // Called from `OnAfterFrame`. Run earlier in the frame, it would turn a down into a pressed
    // before abilities had polled it.
    virtual void ProcessButtonStates();
    /// Down becomes pressed, and up becomes off.
    virtual void ProcessButtonStates(IMButton* button) { ProcessButtonStatesNoDelay(button); }
    virtual void ProcessButtonStatesNoDelay(IMButton* button);

    // No named axis is read: movement comes from the on-screen sticks.
    virtual void SetMovement() {}
    virtual void SetSecondaryMovement() {}
    virtual void SetShootAxis() {}

    // A subclass that overrides one `SetMovement` overload hides the others, and needs a
    // using-declaration to keep them callable, as in `KelbotInputManager`.
    virtual void SetMovement(Vector2 movement);
    virtual void SetSecondaryMovement(Vector2 movement);
    virtual void SetHorizontalMovement(float x);
    virtual void SetVerticalMovement(float y);
    virtual void SetSecondaryHorizontalMovement(float x);
    virtual void SetSecondaryVerticalMovement(float y);
    virtual void SetRuntimeDebugConsole() {}
    virtual void SetTouchScreen() {}

    /// These two do nothing on mobile, where the sticks report every frame.
    void ResetMovement();
    void ResetSecondaryMovement();
    /// Releases every button that is not off.
    void ResetInputButtons();
    void Restart();

    // These handlers use the static `SetState`, which cannot look at the manager's flags. A
    // subclass that wants a button gated overrides its handlers, as `KelbotInputManager` does for
    // jump.
    KELBOT_BUTTON(Jump, SetState)
    KELBOT_BUTTON(Swim, SetState)
    KELBOT_BUTTON(Glide, SetState)
    KELBOT_BUTTON(Interact, SetState)
    KELBOT_BUTTON(Dash, SetState)
    KELBOT_BUTTON(Fly, SetState)
    KELBOT_BUTTON(Run, SetState)
    KELBOT_BUTTON(Jetpack, SetState)
    KELBOT_BUTTON(Reload, SetState)
    KELBOT_BUTTON(Push, SetState)
    KELBOT_BUTTON(Shoot, SetState)
    KELBOT_BUTTON(ShootUp, SetState)
    KELBOT_BUTTON(ShootDown, SetState)
    KELBOT_BUTTON(ShootRight, SetState)
    KELBOT_BUTTON(ShootLeft, SetState)
    KELBOT_BUTTON(SecondaryShoot, SetState)
    KELBOT_BUTTON(Pause, SetState)
    KELBOT_BUTTON(SwitchWeapon, SetState)
    KELBOT_BUTTON(SwitchCharacter, SetState)
    KELBOT_BUTTON(TimeControl, SetState)
    KELBOT_BUTTON(CallKelbot, SetState)
    KELBOT_BUTTON(PickupKelbot, SetState)

    virtual void TouchScreen1Down() { SetState(TouchScreen1(), QFInput::ButtonStates::ButtonDown); }
    virtual void TouchScreen1Pressed() { SetState(TouchScreen1(), QFInput::ButtonStates::ButtonPressed); }
    virtual void TouchScreen1Up() { SetState(TouchScreen1(), QFInput::ButtonStates::ButtonUp); }
    // Written out because `KELBOT_BUTTON` would add `Button` to the names of the field and the
    // handlers.
    virtual void RuntimeDebugConsoleDown() { SetState(RuntimeDebugConsole, QFInput::ButtonStates::ButtonDown); }
    virtual void RuntimeDebugConsolePressed() { SetState(RuntimeDebugConsole, QFInput::ButtonStates::ButtonPressed); }
    virtual void RuntimeDebugConsoleUp() { SetState(RuntimeDebugConsole, QFInput::ButtonStates::ButtonUp); }

    // A subclass can combine this with a gate of its own: `KelbotInputManager` reads devices only
    // while both are open.
    bool InputDetectionActive = true;
    // Starts the names of this player's axes, for example "Player1_Horizontal_TypeB". They are
    // stored as finished strings, so a later change here does not alter them by itself.
    std::string PlayerID = "Player1";
    bool AutoMobileDetection = true;
    bool SmoothMovement = true;
    /// Dead zones, for abilities to apply.
    Vector2 Threshold{0.1f, 0.4f};
    Ref<IMButton> RuntimeDebugConsole;

protected:
    using Handler = void (InputManager::*)();

    // `KelbotInputManager` overrides this and `OnFrame` without calling them, so a step added to
    // either does not reach that class.
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override { ProcessButtonStates(); }

    static void SetState(IMButton* button, QFInput::ButtonStates state);
    void AddJumpAndPickupButtons(const std::string& suffix);
    void CreateTouchScreenButton();
    void ReadDevices();

    /// Missing until the start.
    std::optional<std::vector<std::unique_ptr<IMButton>>> ButtonList;
    std::unique_ptr<IMButton> _touchScreen1;
    Vector2 _touchScreenPosition;
    Vector2 _primaryMovement;
    Vector2 _secondaryMovement;
    std::string _axisHorizontal, _axisVertical;
    std::string _axisSecondaryHorizontal, _axisSecondaryVertical;
    std::string _axisShoot, _axisShootSecondary;

private:
    bool TakesTouchMovement() const { return isMobile && InputDetectionActive; }
    // A view that owns nothing: adding or clearing buttons while walking through it can leave it
    // pointing at freed storage.
    std::span<const std::unique_ptr<IMButton>> Buttons() const;

    // Private and without a setter, so subclasses can read it through `IsMobile` but not change
    // it.
    bool isMobile = false;
};

}  // namespace kelbot
