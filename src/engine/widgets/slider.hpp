#pragma once

#include "engine/widgets/control.hpp"
#include "engine/widgets/layout_controller.hpp"

namespace engine {

class RectTransform;

/// Picks a number by a press or a drag, the least at the left.
class Slider : public Control, public IDragHandler, public ILayoutController {
public:
    static void Describe(Type<Slider>& type);

    float minValue = 0;
    float maxValue = 1;
    /// Stretched from its parent's left edge to the value. Optional.
    Ref<RectTransform> fill;
    /// Moved along its parent, whose width is the slider's travel. Optional.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` if the value is then another.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void Arrange() override;

private:
    float value = 0;
};

}  // namespace engine
