#include "character/controls/common_joy_stick.hpp"

#include "core/camera/kelbot_ui_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace kelbot {

namespace {

/// In canvas pixels.
constexpr Vector2 FloatingArea{1600, 1200};
/// How far a floating stick's knob leaves its base, in world units.
constexpr float FloatingKnobRange = 1;

}  // namespace

ENGINE_ENUM(CommonJoyStick::StrickType, Fixed, Floating, Dynamic);

ENGINE_TYPE(CommonJoyStick, QFTouchJoystick) {
    type.FIELD(m_StickType).FIELD(m_ButtonUI).FIELD(m_Neutral).FIELD(m_isPauseStatus).READABLE(IsTouch);
}

void CommonJoyStick::OnEnable() {
    // The opacities to go back to are known only once a set-up has run; before that, the authored ones stand.
    if (_canvasGroup) _canvasGroup->alpha = _initialOpacity;
    if (m_buttonUICanvasGroup) m_buttonUICanvasGroup->alpha = _initialOpacity;
    isTouch = false;
    setUp.Stop();
    setUp = Start(WaitForCamera());
}

void CommonJoyStick::OnDisable() {
    // Hidden under a finger, it would come back displaced and faded, and leave its last value standing meanwhile.
    const bool wasTouched = isTouch;
    if (wasTouched) EndDrag();
    m_bInitialize = false;
    if (wasTouched) JoystickValue(Vector2::Zero);
}

Routine CommonJoyStick::WaitForCamera() {
    TargetCamera = nullptr;
    // Waiting first lets the canvas start, which is when it gets the same camera and its real place.
    while (!TargetCamera) {
        co_await NextFrame();
        if (const auto* holder = FindComponent<KelbotUICamera>()) TargetCamera = holder->GetUICamera();
    }
    Initialize();
}

void CommonJoyStick::Initialize() {
    QFTouchJoystick::Initialize();
    m_buttonUICanvasGroup = &m_ButtonUI->RequireComponent<CanvasGroup>();
    m_ButtonUINeutral = m_DefaultNeutralPos = GetTransform().Position();
    if (m_StickType == StrickType::Floating) RectTransform::Of(GetObject()).Resize(FloatingArea);
    m_bInitialize = true;
}

void CommonJoyStick::OnFrame() {
    if (m_bInitialize) QFTouchJoystick::OnFrame();
}

void CommonJoyStick::OnPointerDown(const PointerEvent& pointer) {
    if (!m_bInitialize || isTouch) return;
    isTouch = true;
    pointerId = pointer.id;
    // Taken anew, as the screen may have changed its size since the last touch.
    _neutralPosition = GetTransform().Position();
    if (m_StickType != StrickType::Floating) return;

    _neutralPosition = PointerToWorld(pointer);
    m_ButtonUINeutral = AtInitialDepth(_neutralPosition);
    m_Neutral->GetTransform().SetPosition(m_ButtonUINeutral);
    m_ButtonUI->GetTransform().SetPosition(m_ButtonUINeutral);
}

void CommonJoyStick::OnDrag(const PointerEvent& pointer) {
    if (!Follows(pointer) || m_StickType == StrickType::Dynamic) return;
    QFTouchJoystick::OnDrag(pointer);
    if (m_StickType == StrickType::Floating) {
        const Vector2 offset = Vector2::ClampLength(GetTransform().Position() - m_ButtonUINeutral, FloatingKnobRange);
        m_ButtonUI->GetTransform().SetPosition(AtInitialDepth(m_ButtonUINeutral.XY() + offset));
    }
    MatchKnobOpacity();
}

void CommonJoyStick::OnEndDrag(const PointerEvent& pointer) {
    if (Follows(pointer)) EndDrag();
}

void CommonJoyStick::EndDrag() {
    isTouch = false;
    if (!m_bInitialize || m_StickType == StrickType::Dynamic) return;
    QFTouchJoystick::EndDrag();
    MatchKnobOpacity();
    if (m_StickType != StrickType::Floating) return;

    m_DefaultNeutralPos = GetTransform().Position();
    m_ButtonUI->GetTransform().SetLocalPosition(Vector3::Zero);
    m_Neutral->GetTransform().SetPosition(m_DefaultNeutralPos);
}

void CommonJoyStick::MatchKnobOpacity() { m_buttonUICanvasGroup->alpha = _canvasGroup->alpha; }

}  // namespace kelbot
