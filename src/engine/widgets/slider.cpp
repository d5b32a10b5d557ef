/*
 * Maps a pointer's x along the track to a value between the limits, and `Arrange` maps the value
 * back to the anchors of fill and handle.
 */
#include "engine/widgets/slider.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"

namespace engine {

ENGINE_TYPE(Slider, Control) {
    type.FIELD(minValue).FIELD(maxValue).FIELD(value).FIELD(fill).FIELD(handle).FIELD(onValueChanged);
}

void Slider::SetValue(float newValue) {
    newValue = Math::Clamp(newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsInteractable()) return;
    // The handle's anchors are shares of its parent, so the pointer is measured against that same
    // rectangle; otherwise the handle would not stay under it. Without a handle the slider's own
    // rectangle serves.
    const SceneObject& track = handle && handle->GetObject().Parent() ? *handle->GetObject().Parent() : GetObject();
    const Rect travel = RectTransform::RectOf(track);
    const float x = Canvas::LocalToScreen(track).Inverse()(pointer.position).x;
    SetValue(Math::Lerp(minValue, maxValue, Math::InverseLerp(travel.XMin(), travel.XMax(), x)));
}

void Slider::Arrange() {
    const float share = Math::InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (handle) {
        handle->SetAnchorMin({share, handle->AnchorMin().y});
        handle->SetAnchorMax({share, handle->AnchorMax().y});
    }
}

}  // namespace engine
