#include "character/physics/trigger_relays.hpp"

#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(Physics2DRelayTriggerEvent, Component) { type.FIELD(cachedCollider2D); }

ENGINE_TYPE(Collision2DEventBypass, Physics2DRelayTriggerEvent) {
    type.FIELD(onTriggerEnter2D).FIELD(onTriggerStay2D).FIELD(onTriggerExit2D);
}

void Physics2DRelayTriggerEvent::OnValidate() {
    if (!cachedCollider2D) cachedCollider2D = GetComponent<Collider2D>();
}

void Physics2DRelayTriggerEvent::Relay(const ColliderPairEvent& event, Collider2D& other) const {
    if (event.HasListeners()) event(*cachedCollider2D, other);
}

}  // namespace kelbot
