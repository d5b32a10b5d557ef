/*
 * Runs a button as a small state machine, driven by pointer events and by the frame. A touch turns
 * Off into ButtonDown and a release leads to ButtonUp; each lasts until the end of the frame,
 * which moves them on to ButtonPressed and Off. The handlers only set the state and raise or
 * schedule events, while OnFrame draws the picture and opacity from the state.
 */
#include "character/controls/qf_touch_button.hpp"

#include "engine/render/sprite.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"

namespace kelbot {

ENGINE_ENUM(QFTouchButton::ButtonStates, Off, ButtonDown, ButtonPressed, ButtonUp, Disabled);

ENGINE_TYPE(QFTouchButton, Component) {
    type.FIELD(ButtonPressedFirstTime).FIELD(ButtonReleased).FIELD(ButtonPressed);
    type.FIELD(DisabledSprite).FIELD(DisabledChangeColor).FIELD(DisabledColor);
    type.FIELD(PressedSprite).FIELD(PressedChangeColor).FIELD(PressedColor);
    type.FIELD(HighlightedSprite).FIELD(HighlightedChangeColor).FIELD(HighlightedColor);
    type.FIELD(PressedOpacity).FIELD(IdleOpacity).FIELD(DisabledOpacity);
    type.FIELD(PressedFirstTimeDelay).FIELD(ReleasedDelay).FIELD(BufferDuration);
    type.FIELD(ReturnToInitialSpriteAutomatically).READABLE(CurrentState);
    type.OPERATION(OnPointerPressed).OPERATION(DisableButton).OPERATION(EnableButton);
}

void QFTouchButton::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    _image = GetComponent<Image>();
    // Without an image there is no first look to record, and ShowPicture does nothing later.
    if (!_image) return;
    _initialSprite = _image->sprite;
    _initialColor = _image->color;
}

void QFTouchButton::OnPointerDown(const PointerEvent&) {
    // Only a button that is Off takes a press, so a second finger during a hold is ignored. The
    // timestamp starts at minus infinity, which lets the first press through whatever the buffer.
    // With a BufferDuration of 0.5, a press at 10.0 refuses one at 10.25 and allows one at 10.5.
    if (Time::Now() - _lastClickTimestamp < BufferDuration || CurrentState != ButtonStates::Off) return;
    // Set before the event is raised, so that a listener called at once can disable the button
    // without being overwritten.
    CurrentState = ButtonStates::ButtonDown;
    _lastClickTimestamp = Time::Now();
    InvokeAfter(PressedFirstTimeDelay, &QFTouchButton::InvokePressedFirstTime);
}

void QFTouchButton::OnPointerUp(const PointerEvent&) {
    // A release counts only after a press that counted; one refused by the buffer, or cut short by
    // DisableButton, raises nothing here.
    if (!IsHeld()) return;
    CurrentState = ButtonStates::ButtonUp;
    InvokeAfter(ReleasedDelay, &QFTouchButton::InvokeReleased);
}

void QFTouchButton::OnPointerPressed() {
    CurrentState = ButtonStates::ButtonPressed;
    ButtonPressed();
}

void QFTouchButton::InvokeAfter(float delay, void (QFTouchButton::*invoke)()) {
    // A delay in game time would not run out while the time scale is 0, so the call is then made
    // at once. `invoke` may point to a virtual method, and the call still reaches its override.
    if (delay > 0 && Time::Scale() != 0) {
        CallAfter(delay, [this, invoke] { (this->*invoke)(); });
    } else {
        (this->*invoke)();
    }
}

void QFTouchButton::EnableButton() {
    // Changes nothing unless the button is disabled, so a press under way is not cut off.
    if (CurrentState == ButtonStates::Disabled) CurrentState = ButtonStates::Off;
}

void QFTouchButton::OnDisable() {
    // Hidden under a finger, it would never hear of the release.
    const bool held = IsHeld();
    highlighted = false;
    // IsHeld had to be read before this, as it is false from here on. A disabled button stays
    // disabled while hidden.
    if (CurrentState != ButtonStates::Disabled) CurrentState = ButtonStates::Off;
    // Raised directly, without ReleasedDelay, and with the state already reset.
    if (held) InvokeReleased();
}

void QFTouchButton::OnFrame() {
    switch (CurrentState) {
        case ButtonStates::Off:
            ShowOpacity(IdleOpacity, true);
            // Drawn first, so that the highlight goes over it. Where the highlight has no sprite
            // or colour of its own, the initial one shows through.
            if (ReturnToInitialSpriteAutomatically) ShowPicture(_initialSprite, true, _initialColor);
            if (highlighted) ShowPicture(HighlightedSprite, HighlightedChangeColor, HighlightedColor);
            break;
        case ButtonStates::ButtonPressed:
            ShowOpacity(PressedOpacity, true);
            ShowPicture(PressedSprite, PressedChangeColor, PressedColor);
            break;
        case ButtonStates::Disabled:
            ShowOpacity(DisabledOpacity, false);
            ShowPicture(DisabledSprite, DisabledChangeColor, DisabledColor);
            break;
        // ButtonDown and ButtonUp keep the look of the frame before.
        default: break;
    }
}

void QFTouchButton::OnAfterFrame() {
    // A touch that is pressed and released before this runs is already ButtonUp, and goes to Off
    // without ever being ButtonPressed.
    if (CurrentState == ButtonStates::ButtonDown) CurrentState = ButtonStates::ButtonPressed;
    if (CurrentState == ButtonStates::ButtonUp) CurrentState = ButtonStates::Off;
}

void QFTouchButton::ShowPicture(const Asset<Sprite>& sprite, bool changeColor, Color color) {
    if (!_image) return;
    // An unset sprite means that the present one stays.
    if (sprite) _image->sprite = sprite;
    if (changeColor) _image->color = color;
}

void QFTouchButton::ShowOpacity(float opacity, bool interactable) {
    if (!_canvasGroup) return;
    _canvasGroup->alpha = opacity;
    _canvasGroup->interactable = interactable;
}

}  // namespace kelbot
