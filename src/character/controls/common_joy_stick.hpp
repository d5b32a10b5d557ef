#pragma once

#include "character/controls/qf_touch_joystick.hpp"

namespace kelbot {

/// The game's on-screen stick. It works once the UI camera is known, and obeys one finger at a time.
class CommonJoyStick : public QFTouchJoystick, public IPointerHandler {
public:
    enum class StrickType {
        Fixed,
        /// Centres itself wherever a large area around it is touched.
        Floating,
        /// Never moves.
        Dynamic,
    };

    static void Describe(Type<CommonJoyStick>& type);

    bool IsTouch() const { return isTouch; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override { OnEndDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void EndDrag() override;

    StrickType m_StickType = StrickType::Fixed;
    /// The knob's picture: a child of the stick, with a canvas group.
    Ref<SceneObject> m_ButtonUI;
    /// The base's picture: not a child of the stick.
    Ref<SceneObject> m_Neutral;
    bool m_isPauseStatus = false;

protected:
    void OnEnable() override;
    void OnStart() override {}
    void OnFrame() override;
    void OnDisable() override;
    void Initialize() override;

private:
    Routine WaitForCamera();
    bool Follows(const PointerEvent& pointer) const { return isTouch && pointer.id == pointerId; }
    void MatchKnobOpacity();

    bool isTouch = false;
    int pointerId = 0;
    bool m_bInitialize = false;
    Vector3 m_ButtonUINeutral;
    Ref<CanvasGroup> m_buttonUICanvasGroup;
    Vector3 m_DefaultNeutralPos;
    RoutineHandle setUp;
};

}  // namespace kelbot
