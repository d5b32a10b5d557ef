#pragma once

#include "engine/widgets/control.hpp"
#include "engine/widgets/layout_controller.hpp"

namespace engine {

class RectTransform;

/// An upright bar whose value is 1 at the top and 0 at the bottom.
class Scrollbar : public Control, public IDragHandler, public ILayoutController {
public:
    static void Describe(Type<Scrollbar>& type);

    /// A child that fills the bar's width.
    Ref<RectTransform> handle;
    /// The share of the bar that the handle covers.
    float handleSize = 0.2f;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` if the value is then another.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void Arrange() override;

private:
    /// How far up the bar a point of the screen is, as a share.
    float ShareAt(Vector2 screenPoint) const;
    float HandleBottom() const { return value * (1 - handleSize); }

    float value = 1;
    /// From the handle's bottom to where it was taken hold of, as a share of the bar.
    float grip = 0;
};

}  // namespace engine
