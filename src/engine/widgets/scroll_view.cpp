/*
 * Keeps one number, the offset, and moves the content to match it. Drag events only add up
 * movement; `OnFrame` turns that into offset and flick speed, and `Arrange` brings the offset back
 * into range, positions the content and updates the bar.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "engine/widgets/scrollbar.hpp"

namespace engine {
namespace {

constexpr float kWheelStep = 120;
/// The share of a flick's speed that is left after a second.
constexpr float kGlide = 0.05f;
constexpr float kRestingSpeed = 10;
/// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kSmallestHandle = 0.12f;

}  // namespace

ENGINE_TYPE(ScrollView, Component) { type.FIELD(content).FIELD(bar).READABLE(offset); }

void ScrollView::SetOffset(float newOffset) {
    offset = Math::Clamp(newOffset, 0, MaxOffset());
    // Wheel, bar and reaching an end all come through here, so each of them stops a glide.
    speed = 0;
}

float ScrollView::MaxOffset() const {
    return HasContent() ? std::max(content->LocalRect().height - RectTransform::RectOf(Window()).height, 0.f) : 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (HasContent()) draggedThisFrame += Canvas::LocalToScreen(Window()).Inverse().Direction(pointer.delta).y;
}

void ScrollView::OnWheel(float notches) { SetOffset(offset - notches * kWheelStep); }

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    offset += draggedThisFrame;
    // A pointer held still feeds in zeros, so the speed fades before release: 1000 becomes 600
    // after one frame. The test on `seconds` prevents a division by zero.
    if (held && seconds > 0) {
        speed = Math::Lerp(speed, draggedThisFrame / seconds, kSpeedSmoothing);
    } else if (std::abs(speed) > kRestingSpeed) {
        offset += speed * seconds;
        // The power makes the fading independent of frame rate: two half-second frames also leave
        // 5%.
        speed *= std::pow(kGlide, seconds);
    }
    draggedThisFrame = 0;
}

void ScrollView::OnDisable() {
    held = false;
    speed = 0;
}

void ScrollView::Arrange() {
    if (!HasContent()) return;
    // The content's height decides everything here, and its own turn would come too late.
    Canvas::Arrange(content->GetObject());
    if (bar && bar->Value() != barValue) SetOffset((1 - bar->Value()) * MaxOffset());
    // Called only when out of range, since `SetOffset` would end a glide that is still going.
    if (offset < 0 || offset > MaxOffset()) SetOffset(offset);

    const float top = content->GetTransform().LocalPosition().y + content->LocalRect().YMax();
    const float shift = RectTransform::RectOf(Window()).YMax() + offset - top;
    if (std::abs(shift) > 0.01f) content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, shift));
    if (bar) ShowOnBar();
}

// Call only after `HasContent` has returned true; neither pointer is checked here.
const SceneObject& ScrollView::Window() const { return *content->GetObject().Parent(); }

bool ScrollView::HasContent() const { return content && content->GetObject().Parent(); }

void ScrollView::ShowOnBar() {
    const float range = MaxOffset();
    bar->GetObject().SetActive(range > 0);
    // A window of 300 over content of 1200 has a range of 900, so the handle covers 0.25.
    if (range > 0) bar->handleSize = std::max(1 - range / content->LocalRect().height, kSmallestHandle);
    barValue = range > 0 ? 1 - offset / range : 1;
    bar->SetValue(barValue);
}

}  // namespace engine
