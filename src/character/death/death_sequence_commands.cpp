/*
 * Gives each step of a death sequence its routine. All but the wait do their work without awaiting
 * anything. The effect step takes a copy from a shared pool or creates one, places it according to
 * its parent usage, and only then announces the spawn.
 */
#include "character/death/death_sequence_commands.hpp"

#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/constraints.hpp"
#include "util/objects/cached_wait_for.hpp"

namespace kelbot {

ENGINE_ENUM(DeathSequenceCommand::CommandType, Wait, DestroyObject, SpawnDust, PlayAnimator, SpawnVFX);
ENGINE_ENUM(DeathSequenceCommandSpawnVFX::ParentUsage, Parent, Constraint, Anchor);

ENGINE_TYPE(DeathSequenceCommand) {}
ENGINE_TYPE(DeathSequenceCommandIndex) { type.FIELD(commandType).FIELD(index); }
ENGINE_TYPE(DeathSequenceCommandWait, DeathSequenceCommand) { type.FIELD(time); }
ENGINE_TYPE(DeathSequenceCommandDestroyObject, DeathSequenceCommand) { type.FIELD(target); }
ENGINE_SUBTYPE(DeathSequenceCommandSpawnDust);
ENGINE_TYPE(DeathSequenceCommandPlayAnimator, DeathSequenceCommand) {
    type.FIELD(animator).FIELD(layer).FIELD(stateName);
}

ENGINE_TYPE(DeathSequenceCommandSpawnVFX, DeathSequenceCommand) {
    type.FIELD(prefabVFX)
        .FIELD(parentUsage)
        .FIELD(parent)
        .FIELD(localPosition)
        .FIELD(localEulerAngles)
        .FIELD(localScale);
}

Routine DeathSequenceCommandWait::Task() { co_await CachedWaitFor::GetCachedWaitForSeconds(time); }

Routine DeathSequenceCommandDestroyObject::Task() {
    Destroy(target);
    // Makes the body a coroutine, which it must be to return a Routine without a return statement.
    co_return;
}

Routine DeathSequenceCommandSpawnDust::Task() { co_return; }

Routine DeathSequenceCommandPlayAnimator::Task() {
    animator->Play(stateName, layer);
    co_return;
}

Routine DeathSequenceCommandSpawnVFX::Task() {
    if (!prefabVFX) co_return;
    // The template decides where copies come from: with a PoolableObject they are taken from the
    // global pool for it, otherwise each run creates a new one.
    PoolableObject* pooled = prefabVFX->GetComponent<PoolableObject>();
    SceneObject* effect =
        pooled ? SharedObjectPoolByPrefab::GetGlobal(pooled)->GetPooledSceneObject() : &Instantiate(*prefabVFX);
    if (!effect) co_return;
    Place(*effect);
    // Comes after the placing, so that whatever answers the spawn event finds the effect where it
    // belongs.
    if (pooled) effect->RequireComponent<PoolableObject>().TriggerSpawnEvent();
}

void DeathSequenceCommandSpawnVFX::Place(SceneObject& effect) const {
    // Without a parent, any usage falls back to Parent. The effect then has no parent and its pose
    // fields count from the world, and the branches that dereference `parent` are not reached.
    const ParentUsage usage = parent ? parentUsage : ParentUsage::Parent;
    Transform& transform = effect.GetTransform();
    // Also takes a pooled copy from under the parent of its last use.
    transform.SetParent(usage == ParentUsage::Parent ? parent.Get() : nullptr, false);
    // Leaves before the pose is set, so the local position, angles and scale are not used.
    if (usage == ParentUsage::Constraint) return Constrain(effect);

    const Quaternion rotation = Quaternion::Euler(localEulerAngles);
    const bool anchored = usage == ParentUsage::Anchor;
    // An anchored effect has no parent, so its local position is a world one and has to be
    // converted through `parent`. With an unrotated, unscaled parent at (10, 0, 0), a
    // `localPosition` of (0, 2, 0) gives (10, 2, 0).
    transform.SetLocalPosition(anchored ? parent->TransformPoint(localPosition) : localPosition);
    transform.SetLocalRotation(anchored ? parent->WorldToLocal().Rotation() * rotation : rotation);
    transform.SetLocalScale(localScale);
}

void DeathSequenceCommandSpawnVFX::Constrain(SceneObject& effect) const {
    auto* constraint = effect.GetComponent<ParentConstraint>();
    // A pooled copy keeps the constraint added here when it is used again, so the despawn hook is
    // not added twice.
    if (!constraint) {
        constraint = &effect.AddComponent<ParentConstraint>();
        if (auto* poolable = effect.GetComponent<PoolableObject>()) {
            // Lets go of the followed object on despawn, so that a copy waiting in the pool no
            // longer refers to it.
            poolable->onDespawn.Add(constraint, [constraint] { constraint->sources.clear(); });
        }
    }
    // Replaces the whole list, so a source from an earlier use cannot pull on the effect as well.
    constraint->sources = {{parent, 1}};
    // So that what the effect emits as it spawns is already in place.
    constraint->Apply();
}

}  // namespace kelbot
