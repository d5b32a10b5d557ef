/*
 * Supplies the steps that breakable parts share: finding a pool for an effect, giving the piece a
 * moving body, swapping its colliders, judging its speed, and playing dust and effects. Nothing
 * here keeps time or decides when to break; derived classes call these steps in their own order.
 * IsSlow reads the body that AddBody stores, so AddBody must run first.
 */
#include "character/breakable/breakable_part_base.hpp"

#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/dust/dust_spawner2.hpp"

namespace kelbot {

ENGINE_TYPE(BreakablePartBase, Component) {
    type.FIELD(prefabVFXOnBreakPart).FIELD(prefabVFXOnDustnize).FIELD(enableCollidersOnBreak);
    type.FIELD(disableCollidersOnBreak).FIELD(dustSpawner2).FIELD(dustnizeOnSlowStartTime);
    type.FIELD(dustnizeSlowSpeedBorder).FIELD(dustnizeOnTimeout).READABLE(rigidbody2d);
}

ObjectPool* BreakablePartBase::PoolOf(PoolableObject* prefab) {
    return prefab ? SharedObjectPoolByPrefab::GetGlobal(prefab) : nullptr;
}

Rigidbody2D& BreakablePartBase::AddBody() {
    rigidbody2d = GetComponent<Rigidbody2D>();
    // A body that is on the object already is reused, so a second call adds no other.
    if (!rigidbody2d) rigidbody2d = &GetObject().AddComponent<Rigidbody2D>();
    rigidbody2d->SetSimulated(true);
    rigidbody2d->SetBodyType(RigidbodyType2D::Dynamic);
    rigidbody2d->SetInterpolate(true);
    return *rigidbody2d;
}

void BreakablePartBase::SwitchColliders() {
    for (Collider2D* collider : enableCollidersOnBreak) {
        if (collider) collider->SetEnabled(true);
    }
    // Runs after the enabling loop, so a collider named in both lists ends up disabled.
    for (Collider2D* collider : disableCollidersOnBreak) {
        if (collider) collider->SetEnabled(false);
    }
}

bool BreakablePartBase::IsSlow() const {
    // Compares squares, which spares a square root: with a border of 0.1, a velocity of (0.06,
    // 0.06) gives 0.0072, which is below 0.01 and so slow.
    return rigidbody2d->Velocity().SqrLength() < dustnizeSlowSpeedBorder * dustnizeSlowSpeedBorder;
}

void BreakablePartBase::EmitDust() {
    if (!dustSpawner2) return;
    dustSpawner2->SetEnabled(true);
    dustSpawner2->Play();
    dustSpawner2->Simulate(0);
}

void BreakablePartBase::PlayEffect(ObjectPool* pool) const {
    SceneObject* effect = pool ? pool->GetPooledSceneObject() : nullptr;
    if (!effect) return;
    effect->GetTransform().SetPositionAndRotation(GetTransform().Position(), Quaternion::Identity);
    effect->GetTransform().SetLocalScale(Vector3::Zero);
    // Comes last, so that whatever the event starts finds the effect already placed and scaled.
    effect->RequireComponent<PoolableObject>().TriggerSpawnEvent();
}

}  // namespace kelbot
