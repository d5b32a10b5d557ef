/*
 * Keeps a separate body on its target by moving it in each fixed step, and removes itself when the
 * target is gone. Disabling turns off only the collider and the simulation.
 */
#include "player/dust/dust_push_agent.hpp"

#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(DustPushAgent, Component) { type.FIELD(cachedRigidbody2D).FIELD(cachedCollider).FIELD(constrainTo); }

void DustPushAgent::OnEnable() {
    if (!constrainTo) return Destroy(GetObject());
    GetObject().SetParent(nullptr);
    // The agent does not follow while disabled, so it jumps to the target before its collider
    // comes back on.
    cachedRigidbody2D->SetPosition(constrainTo->Position());
    GetTransform().SetPosition(constrainTo->Position());
    cachedCollider->SetEnabled(true);
    cachedRigidbody2D->SetSimulated(true);
    // The flag prevents a second routine when the agent is disabled and enabled again.
    if (!std::exchange(watchingTarget, true)) Start(DestroyAfterTarget());
}

void DustPushAgent::OnFixedStep() {
    if (constrainTo) cachedRigidbody2D->MovePosition(constrainTo->Position());
}

void DustPushAgent::OnDisable() {
    if (cachedCollider) cachedCollider->SetEnabled(false);
    if (cachedRigidbody2D) cachedRigidbody2D->SetSimulated(false);
}

/// A routine, because that goes on while the agent is disabled.
Routine DustPushAgent::DestroyAfterTarget() {
    while (constrainTo) co_await NextFrame();
    Destroy(GetObject());
}

}  // namespace kelbot
