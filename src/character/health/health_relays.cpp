/*
 * Forwards a Health's hit and death events to calls bound in content, subscribing on enable and
 * unsubscribing on disable so that a disabled relay stays silent.
 */
#include "character/health/health_relays.hpp"

#include "character/health/health.hpp"

namespace kelbot {

ENGINE_TYPE(RelayHitEvent, Component) { type.FIELD(health).FIELD(onHit); }
ENGINE_TYPE(FireEventOnDeath::Schedule) { type.FIELD(delay).FIELD(scheduledEvent); }
ENGINE_TYPE(FireEventOnDeath, Component) { type.FIELD(health).FIELD(onDeathEvents); }

void RelayHitEvent::OnValidate() {
    if (!health) health = GetComponent<Health>();
}

void RelayHitEvent::OnEnable() { health->OnHit.Add(this, &RelayHitEvent::Relay); }

void RelayHitEvent::OnDisable() {
    if (health) health->OnHit.Remove(this, &RelayHitEvent::Relay);
}

void FireEventOnDeath::OnEnable() {
    if (!health) health = &RequireComponent<Health>();
    health->OnDeath.Add(this, &FireEventOnDeath::OnDeath);
}

void FireEventOnDeath::OnDisable() {
    if (health) health->OnDeath.Remove(this, &FireEventOnDeath::OnDeath);
}

void FireEventOnDeath::OnDeath() {
    // An earlier listener may already have deactivated the object.
    if (GetObject().IsAwake()) Start(FireEvents());
}

// Waits add up: delays of 1 and 2 fire at about 1 and 3 seconds, and an entry with 0 follows the
// previous one without a pause.
Routine FireEventOnDeath::FireEvents() {
    for (const Schedule& schedule : onDeathEvents) {
        if (schedule.delay > 0) co_await Seconds(schedule.delay);
        schedule.scheduledEvent();
    }
}

}  // namespace kelbot
