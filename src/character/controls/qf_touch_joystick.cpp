/*
 * Turns a finger's offset from a neutral point into a value for each axis, and moves the stick's
 * own object to match. Initialize has to run before any drag, since it finds the canvas group and
 * records the rest place and opacity that EndDrag restores. OnDrag only stores the value; OnFrame
 * is what reports it.
 */
#include "character/controls/qf_touch_joystick.hpp"

#include "engine/render/camera.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace kelbot {

ENGINE_TYPE(QFTouchJoystick, Component) {
    type.FIELD(TargetCamera).FIELD(PressedOpacity).FIELD(HorizontalAxisEnabled).FIELD(VerticalAxisEnabled);
    type.FIELD(MaxRange).FIELD(JoystickValue).READABLE(_joystickValue);
}

void QFTouchJoystick::Initialize() {
    _canvasGroup = &RequireComponent<CanvasGroup>();
    _neutralPosition = GetTransform().Position();
    restPlace = RectTransform::Of(GetObject()).AnchoredPosition();
    // Checked during set-up because PointerToWorld goes through this camera when the canvas is in
    // camera mode.
    if (!TargetCamera) throw Error("QFTouchJoystick : you have to set a target camera");

    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    parentCanvasRenderMode = canvas->RenderMode();
    _initialZPosition = GetTransform().Position().z;
    _initialOpacity = _canvasGroup->alpha;
}

void QFTouchJoystick::OnFrame() {
    // Raised at rest too, so listeners get a zero without a separate release event. With both axes
    // off nothing is raised.
    if (HorizontalAxisEnabled || VerticalAxisEnabled) JoystickValue(_joystickValue);
}

float QFTouchJoystick::EvaluateInputValue(float offset) const {
    // With a MaxRange of 1.5, an offset of -0.75 is half the range, and its sign makes that -0.5.
    return Math::InverseLerp(0, MaxRange, std::abs(offset)) * Math::Sign(offset);
}

Vector2 QFTouchJoystick::PointerToWorld(const PointerEvent& pointer) const {
    if (parentCanvasRenderMode != Canvas::Mode::Camera) return pointer.position;
    return TargetCamera->ScreenToWorldPoint(pointer.position);
}

void QFTouchJoystick::OnDrag(const PointerEvent& pointer) {
    _canvasGroup->alpha = PressedOpacity;
    // The length is limited before a disabled axis is dropped. With a MaxRange of 1.5, an offset
    // of (3, 4) becomes (0.9, 1.2); with the vertical axis off, that leaves x at 0.9 and a value
    // of 0.6.
    _newTargetPosition = Vector2::ClampLength(PointerToWorld(pointer) - _neutralPosition, MaxRange);
    if (!HorizontalAxisEnabled) _newTargetPosition.x = 0;
    if (!VerticalAxisEnabled) _newTargetPosition.y = 0;

    _joystickValue = {EvaluateInputValue(_newTargetPosition.x), EvaluateInputValue(_newTargetPosition.y)};
    _newJoystickPosition = AtInitialDepth(_neutralPosition + _newTargetPosition);
    GetTransform().SetPosition(_newJoystickPosition);
}

void QFTouchJoystick::EndDrag() {
    RectTransform::Of(GetObject()).SetAnchoredPosition(restPlace);
    _newJoystickPosition = GetTransform().Position();
    // Read back after the move, so that the next drag is measured from where the stick now rests.
    _neutralPosition = _newJoystickPosition;
    _joystickValue = Vector2::Zero;
    _canvasGroup->alpha = _initialOpacity;
}

}  // namespace kelbot
