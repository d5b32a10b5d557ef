#pragma once

#include "engine/widgets/pointer_events.hpp"
#include "util/prelude.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace kelbot {

/// An on-screen button that acts as soon as it is touched, and again when it is let go.
class QFTouchButton : public Component, public IPointerHandler {
public:
    enum class ButtonStates { Off, ButtonDown, ButtonPressed, ButtonUp, Disabled };

    static void Describe(Type<QFTouchButton>& type);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { highlighted = true; }
    void OnPointerExit(const PointerEvent&) override { highlighted = false; }
    /// For calls that content binds: holding the button does not raise `ButtonPressed` by itself.
    virtual void OnPointerPressed();
    virtual void InvokePressedFirstTime() { ButtonPressedFirstTime(); }
    virtual void InvokeReleased() { ButtonReleased(); }
    virtual void DisableButton() { CurrentState = ButtonStates::Disabled; }
    virtual void EnableButton();

    Event<> ButtonPressedFirstTime;
    Event<> ButtonReleased;
    Event<> ButtonPressed;

    Asset<Sprite> DisabledSprite;
    bool DisabledChangeColor = false;
    Color DisabledColor = Color::White;
    Asset<Sprite> PressedSprite;
    bool PressedChangeColor = false;
    Color PressedColor = Color::White;
    Asset<Sprite> HighlightedSprite;
    bool HighlightedChangeColor = false;
    Color HighlightedColor = Color::White;
    float PressedOpacity = 1;
    float IdleOpacity = 1;
    float DisabledOpacity = 1;

    // Seconds of game time. The two delays do not apply while the game is paused.
    float PressedFirstTimeDelay = 0;
    float ReleasedDelay = 0;
    /// The least time between two presses.
    float BufferDuration = 0;

    bool ReturnToInitialSpriteAutomatically = true;
    ButtonStates CurrentState = ButtonStates::Off;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    float _lastClickTimestamp = -Math::Infinity;
    Asset<Sprite> _initialSprite;
    Color _initialColor = Color::White;
    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;

private:
    bool IsHeld() const {
        return CurrentState == ButtonStates::ButtonDown || CurrentState == ButtonStates::ButtonPressed;
    }
    void InvokeAfter(float delay, void (QFTouchButton::*invoke)());
    void ShowPicture(const Asset<Sprite>& sprite, bool changeColor, Color color);
    void ShowOpacity(float opacity, bool interactable);

    bool highlighted = false;
};

}  // namespace kelbot
