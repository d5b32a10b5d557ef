/*
 * Wakes the marker, places it and plays its animation, whose closing event puts it to sleep again.
 */
#include "stage/effects/tap_marker_effect.hpp"

#include "engine/animation/animator.hpp"

namespace kelbot {

ENGINE_TYPE(TapMarkerEffect, Component) { type.FIELD(animator).OPERATION(_IdolAnimStart); }

void TapMarkerEffect::OnTap(Vector2 localpos) {
    GetObject().SetActive(true);
    GetTransform().SetLocalPosition(localpos);
    animator->Play("tap");
}

}  // namespace kelbot
