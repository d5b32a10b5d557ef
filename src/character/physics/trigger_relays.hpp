#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Raised with the relay's own collider and the other one.
using ColliderPairEvent = Event<Collider2D&, Collider2D&>;
using Physics2DTriggerEventCallback = ColliderPairEvent;

/// Passes on the trigger contacts of its object, saying which collider felt them.
class Physics2DRelayTriggerEvent : public Component {
public:
    static void Describe(Type<Physics2DRelayTriggerEvent>& type);

    Ref<Collider2D> cachedCollider2D;
    Physics2DTriggerEventCallback onTriggerEnter2D;
    Physics2DTriggerEventCallback onTriggerStay2D;
    Physics2DTriggerEventCallback onTriggerExit2D;

protected:
    void OnValidate() override;
    void OnTriggerEnter(Collider2D& other) override { Relay(onTriggerEnter2D, other); }
    void OnTriggerStay(Collider2D& other) override { Relay(onTriggerStay2D, other); }
    void OnTriggerExit(Collider2D& other) override { Relay(onTriggerExit2D, other); }

private:
    void Relay(const ColliderPairEvent& event, Collider2D& other) const;
};

/// The same relay, with events that content can bind calls to.
class Collision2DEventBypass : public Physics2DRelayTriggerEvent {
public:
    static void Describe(Type<Collision2DEventBypass>& type);
};

}  // namespace kelbot
