/*
 * Takes a part from its character to dust in stages. BreakPart detaches it and starts the Break
 * routine, which waits for a fixed step, gives the part its body and enables the component. From
 * then on OnFixedStep limits the speeds, while OnFrame watches time and speed until Dustnize
 * destroys the object. A null rigidbody2d marks a part that has not been launched, and both of
 * these methods return early on it.
 */
#include "character/breakable/character_breakable_part.hpp"

#include "character/health/health.hpp"
#include "core/pools/object_pool.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterBreakablePart::ApplyLayer) { type.FIELD(layerValue).FIELD(targets); }

ENGINE_TYPE(CharacterBreakablePart, BreakablePartBase) {
    type.FIELD(health).FIELD(rigidbody2dConstraintsOnBreakColliders).FIELD(rigidbody2dVelocityOnBreakColliders);
    type.FIELD(rigidbody2dAngulerVelocityRangeOnBreakColliders).FIELD(rigidbody2dGravityScaleOnBreakColliders);
    type.FIELD(rigidbody2dDragOnBreakColliders).FIELD(rigidbody2dAngularDragOnBreakColliders);
    type.FIELD(rigidbody2dVelocityLimit).FIELD(rigidbody2dAngulerVelocityLimitRange);
    type.FIELD(unsetCollidersIsTriggerOnBreak).FIELD(applyObjectsLayerOnBreak).OPERATION(BreakPart);
}

void CharacterBreakablePart::BreakPart() {
    // Sets the flag and tests its old value in one go, so a repeated call neither detaches the
    // part again nor starts a second routine.
    if (std::exchange(broken, true)) return;
    sharedObjectPoolBreakablePart = PoolOf(prefabVFXOnBreakPart);
    sharedObjectPoolOnDustnize = PoolOf(prefabVFXOnDustnize);
    GetTransform().SetParent(nullptr);
    Start(Break());
}

Routine CharacterBreakablePart::Break() {
    co_await NextFixedStep();
    if (health) health->SetEnabled(true);
    Launch();
    SwitchColliders();
    for (Collider2D* collider : unsetCollidersIsTriggerOnBreak) {
        if (collider) collider->SetIsTrigger(false);
    }
    for (const ApplyLayer& entry : applyObjectsLayerOnBreak) {
        for (SceneObject* target : entry.targets) {
            if (target) target->SetLayer(entry.layerValue);
        }
    }
    SetEnabled(true);
    // Needed beside the same assignment in OnEnable: if the component was enabled before the
    // break, startTime would still hold that earlier moment and the part could turn to dust too
    // soon.
    startTime = Time::Now();
    PlayEffect(sharedObjectPoolBreakablePart);
}

void CharacterBreakablePart::Launch() {
    Rigidbody2D& body = AddBody();
    body.SetConstraints(rigidbody2dConstraintsOnBreakColliders);
    body.SetVelocity(rigidbody2dVelocityOnBreakColliders);
    body.SetAngularVelocity(rigidbody2dAngulerVelocityRangeOnBreakColliders.RandomValue());
    body.SetGravityScale(rigidbody2dGravityScaleOnBreakColliders);
    body.SetDrag(rigidbody2dDragOnBreakColliders);
    body.SetAngularDrag(rigidbody2dAngularDragOnBreakColliders);
}

void CharacterBreakablePart::OnFixedStep() {
    if (!rigidbody2d) return;
    const Vector2 limit = rigidbody2dVelocityLimit;
    // Each axis is clamped by itself, so the direction can change: with a limit of (5, 5), a
    // velocity of (8, -9) becomes (5, -5), and (8, 2) becomes (5, 2). An infinite limit leaves its
    // axis alone.
    rigidbody2d->SetVelocity(Vector2::Min(Vector2::Max(rigidbody2d->Velocity(), -limit), limit));
    const float spin = rigidbody2d->AngularVelocity();
    // Clamps the size of the spin and then gives it back its sign: a range of 10 to 50 turns -80
    // into -50. A minimum above 0 also speeds up a slow spin, here 5 into 10.
    rigidbody2d->SetAngularVelocity(Math::Sign(spin) * rigidbody2dAngulerVelocityLimitRange.Clamp(std::abs(spin)));
}

void CharacterBreakablePart::OnFrame() {
    // Left enabled in its template, it has no body until it breaks.
    if (!rigidbody2d) return;
    const float elapsed = Time::Now() - startTime;
    // With the defaults, a part that lies still after 0.4 seconds stays until 1 second has passed,
    // and one that keeps moving goes after 5.
    if (elapsed > dustnizeOnTimeout || (elapsed > dustnizeOnSlowStartTime && IsSlow())) Dustnize();
}

void CharacterBreakablePart::Dustnize() {
    EmitDust();
    // A shared pool that stood empty since the break may have gone.
    sharedObjectPoolOnDustnize = PoolOf(prefabVFXOnDustnize);
    if (sharedObjectPoolOnDustnize) {
        sharedObjectPoolOnDustnize->prefab = prefabVFXOnDustnize;
        // Filling forgets the copies that a pool has, and would leave one more behind for every fragment.
        if (sharedObjectPoolOnDustnize->caches.empty()) sharedObjectPoolOnDustnize->FillObjectPool();
    }
    // Reads this object's position, so it has to come before Destroy.
    PlayEffect(sharedObjectPoolOnDustnize);
    Destroy(GetObject());
}

}  // namespace kelbot
