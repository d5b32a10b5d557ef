/*
 * Elements add themselves to a shared list while enabled, and the camera goes through it after
 * each frame to place them.
 */
#include "character/level/parallax.hpp"

namespace kelbot {

namespace {

RunState<std::vector<Ref<ParallaxElement>>> elements;

}  // namespace

ENGINE_TYPE(ParallaxCamera, Component) { type.FIELD(MoveParallax); }
ENGINE_TYPE(ParallaxElement, Component) { type.FIELD(follow).FIELD(repeatWidth); }

void ParallaxCamera::OnAfterFrame() {
    if (!MoveParallax) return;
    for (const Ref<ParallaxElement>& element : *elements) element->Follow(GetTransform().Position());
}

void ParallaxElement::OnEnable() { elements->push_back(this); }
void ParallaxElement::OnDisable() { std::erase(*elements, this); }

void ParallaxElement::Follow(Vector2 cameraPosition) {
    Vector2 position = home.XY() + cameraPosition * follow;
    // Shifts by whole widths. With home 0, follow 0.5, width 10 and the camera at 24, x is 12; 1.2
    // rounds to 1, giving 22.
    if (repeatWidth > 0) position.x += Math::Round((cameraPosition.x - position.x) / repeatWidth) * repeatWidth;
    GetTransform().SetPosition({position, home.z});
}

}  // namespace kelbot
