#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Turns the contacts of the body on its object into events, while it is enabled.
class Rigidbody2DMessageRelay : public Component {
public:
    Event<const Collision2D&> onCollisionEnter2DRelay;
    Event<const Collision2D&> onCollisionStay2DRelay;
    Event<const Collision2D&> onCollisionExit2DRelay;
    Event<Collider2D&> onTriggerEnter2DRelay;
    Event<Collider2D&> onTriggerStay2DRelay;
    Event<Collider2D&> onTriggerExit2DRelay;

private:
    void OnCollisionEnter(const Collision2D& collision) override { onCollisionEnter2DRelay(collision); }
    void OnCollisionStay(const Collision2D& collision) override { onCollisionStay2DRelay(collision); }
    void OnCollisionExit(const Collision2D& collision) override { onCollisionExit2DRelay(collision); }
    void OnTriggerEnter(Collider2D& other) override { onTriggerEnter2DRelay(other); }
    void OnTriggerStay(Collider2D& other) override { onTriggerStay2DRelay(other); }
    void OnTriggerExit(Collider2D& other) override { onTriggerExit2DRelay(other); }
};

/// Each takes three methods of `receiver`, for enter, stay and exit; any of them may be `nullptr`.
namespace Rigidbody2DMessageRelayUtil {

template <class Receiver, class Contact>
using Handler = void (std::type_identity_t<Receiver>::*)(Contact);
template <class Receiver>
using TriggerHandler = Handler<Receiver, Collider2D&>;
template <class Receiver>
using CollisionHandler = Handler<Receiver, const Collision2D&>;

template <class R>
void BindOnTriggers(Rigidbody2DMessageRelay& relay, R* receiver, TriggerHandler<R> onEnter, TriggerHandler<R> onStay,
                    TriggerHandler<R> onExit) {
    if (onEnter) relay.onTriggerEnter2DRelay.Add(receiver, onEnter);
    if (onStay) relay.onTriggerStay2DRelay.Add(receiver, onStay);
    if (onExit) relay.onTriggerExit2DRelay.Add(receiver, onExit);
}

template <class R>
void UnbindOnTriggers(Rigidbody2DMessageRelay& relay, R* receiver, TriggerHandler<R> onEnter, TriggerHandler<R> onStay,
                      TriggerHandler<R> onExit) {
    if (onEnter) relay.onTriggerEnter2DRelay.Remove(receiver, onEnter);
    if (onStay) relay.onTriggerStay2DRelay.Remove(receiver, onStay);
    if (onExit) relay.onTriggerExit2DRelay.Remove(receiver, onExit);
}

template <class R>
void BindOnCollisions(Rigidbody2DMessageRelay& relay, R* receiver, CollisionHandler<R> onEnter,
                      CollisionHandler<R> onStay, CollisionHandler<R> onExit) {
    if (onEnter) relay.onCollisionEnter2DRelay.Add(receiver, onEnter);
    if (onStay) relay.onCollisionStay2DRelay.Add(receiver, onStay);
    if (onExit) relay.onCollisionExit2DRelay.Add(receiver, onExit);
}

template <class R>
void UnbindOnCollisions(Rigidbody2DMessageRelay& relay, R* receiver, CollisionHandler<R> onEnter,
                        CollisionHandler<R> onStay, CollisionHandler<R> onExit) {
    if (onEnter) relay.onCollisionEnter2DRelay.Remove(receiver, onEnter);
    if (onStay) relay.onCollisionStay2DRelay.Remove(receiver, onStay);
    if (onExit) relay.onCollisionExit2DRelay.Remove(receiver, onExit);
}

}  // namespace Rigidbody2DMessageRelayUtil

}  // namespace kelbot
