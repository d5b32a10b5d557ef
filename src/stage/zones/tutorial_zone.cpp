/*
 * Compares the zone's contact with the hero's layer between fixed steps, and sends the event when
 * it changes in a direction that is switched on and the repeat limit allows it.
 */
#include "stage/zones/tutorial_zone.hpp"

#include "character/physics/collider_2d_zone.hpp"
#include "util/layers/layer_masks.hpp"

namespace kelbot {

ENGINE_ENUM(TutorialZone::RepeatLimit, Infinity, OncePerPlayStage, OncePerSave);

ENGINE_TYPE(TutorialZone, Component) {
    type.FIELD(zone).FIELD(eventId).FIELD(repeatLimit).FIELD(isEnter).FIELD(isExit).OPERATION(TriggerEvent);
}

bool TutorialZone::IsArmed() const {
    switch (repeatLimit) {
        case RepeatLimit::Infinity: return true;
        case RepeatLimit::OncePerPlayStage:
        case RepeatLimit::OncePerSave: return !stateEventFired;
    }
    return false;
}

void TutorialZone::OnFixedStep() {
    if (!IsArmed()) return;
    const bool touching = zone->IsTouchingLayers(LayerMasks::PlayerDodaz());
    // Contact of no, yes, yes, no gives one entry and one exit. A hero already inside at the first
    // step counts as entering.
    if (touching != lastSenced && (touching ? isEnter : isExit)) {
        TriggerEvent();
        stateEventFired = true;
    }
    lastSenced = touching;
}

}  // namespace kelbot
