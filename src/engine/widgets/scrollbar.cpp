/*
 * Turns a pointer's height on the bar into a value and the value into the handle's anchors, which
 * `Arrange` sets.
 */
#include "engine/widgets/scrollbar.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace engine {

ENGINE_TYPE(Scrollbar, Control) { type.FIELD(handle).FIELD(handleSize).FIELD(value).FIELD(onValueChanged); }

void Scrollbar::SetValue(float newValue) {
    newValue = Math::Clamp01(newValue);
    if (newValue == value) return;
    value = newValue;
    onValueChanged(value);
}

void Scrollbar::OnPointerDown(const PointerEvent& pointer) {
    grip = ShareAt(pointer.position) - HandleBottom();
    // A press beside the handle grips its middle. With size 0.2 and value 0.5 the handle starts at
    // 0.4; a press at 0.45 grips at 0.05, and (0.45 - 0.05) / 0.8 leaves the value at 0.5.
    if (grip < 0 || grip > handleSize) grip = handleSize / 2;
    OnDrag(pointer);
}

void Scrollbar::OnDrag(const PointerEvent& pointer) {
    if (IsInteractable() && handleSize < 1) SetValue((ShareAt(pointer.position) - grip) / (1 - handleSize));
}

void Scrollbar::Arrange() {
    if (!handle) return;
    handle->SetAnchorMin({handle->AnchorMin().x, HandleBottom()});
    handle->SetAnchorMax({handle->AnchorMax().x, HandleBottom() + handleSize});
}

float Scrollbar::ShareAt(Vector2 screenPoint) const {
    const Rect bar = RectTransform::RectOf(GetObject());
    return Math::InverseLerp(bar.YMin(), bar.YMax(), Canvas::LocalToScreen(GetObject()).Inverse()(screenPoint).y);
}

}  // namespace engine
