#pragma once

#include "engine/widgets/control.hpp"

namespace engine {

class Image;

/// Clicks when a pointer is pressed and lifted on it.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Its frame. Left out, it is the image on the button's own object.
    Ref<Image> image;
    /// Shrinks to `pressedScale` under a pointer. Optional.
    Ref<Transform> face;
    float pressedScale = 0.93f;
    Event<> onClick;

    void OnPointerDown(const PointerEvent&) override { ShowPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerExit(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnValidate() override;
    void OnDisable() override { ShowPressed(false); }

    void ShowPressed(bool pressed);

    /// Held only while it is shown pressed.
    std::optional<Vector3> restingScale;
};

}  // namespace engine
