#pragma once

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "util/prelude.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace kelbot {

/// An on-screen stick. Its own object follows the finger, and it reports its value every frame.
class QFTouchJoystick : public Component, public IDragHandler {
public:
    static void Describe(Type<QFTouchJoystick>& type);

    Canvas::Mode ParentCanvasRenderMode() const { return parentCanvasRenderMode; }
    /// An offset in world units as a value in -1..1.
    virtual float EvaluateInputValue(float offset) const;

    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }
    /// Lets go of the stick, whatever the finger does.
    virtual void EndDrag();

    Ref<Camera> TargetCamera;
    float PressedOpacity = 0.5f;
    bool HorizontalAxisEnabled = true;
    bool VerticalAxisEnabled = true;
    /// In world units.
    float MaxRange = 1.5f;
    Event<Vector2> JoystickValue;

protected:
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    virtual void Initialize();
    Vector2 PointerToWorld(const PointerEvent& pointer) const;
    Vector3 AtInitialDepth(Vector2 position) const { return {position, _initialZPosition}; }

    Vector2 _neutralPosition;
    Vector2 _joystickValue;
    Vector2 _newTargetPosition;
    Vector3 _newJoystickPosition;
    float _initialZPosition = 0;
    Ref<CanvasGroup> _canvasGroup;
    float _initialOpacity = 1;

private:
    Canvas::Mode parentCanvasRenderMode = Canvas::Mode::Overlay;
    /// From its anchors, so that it holds when the screen changes its size.
    Vector2 restPlace;
};

}  // namespace kelbot
