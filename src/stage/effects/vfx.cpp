/*
 * Runs one-shot particle effects from spawn to removal. OnEnable plays the systems, the lifetime's
 * timeout calls StartCooldown, and OnFrame waits for the particles to die before it despawns or
 * destroys the object. SpawnAtWorld fetches copies from a pool, and SpawnVFXOnDespawn uses it when
 * another pooled object is put away.
 */
#include "stage/effects/vfx.hpp"

#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "engine/render/particle_system.hpp"
#include "util/components/lifetime.hpp"
#include "util/objects/application_util.hpp"

namespace kelbot {

ENGINE_TYPE(VFX, Component) {
    type.FIELD(autoBindParticleSystemsInChildren).FIELD(particleSystems).FIELD(poolable).FIELD(lifetime);
    type.FIELD(stopEmmitingOnStartCooldown).FIELD(waitForAllParticleSystemIsDead).OPERATION(StartCooldown);
}

void VFX::OnEnable() {
    if (autoBindParticleSystemsInChildren) GetComponentsInChildren<ParticleSystem>(particleSystems, Inactive::Include);
    // Set anew at each enabling, because a pooled copy comes back with the flag still true from
    // its last use. Without a lifetime StartCooldown is not called here, so the systems are left
    // to finish emitting by themselves.
    cooldown = !lifetime;
    if (lifetime) {
        // Added before Initialize, so that no timeout is missed, and removed in OnDisable;
        // otherwise a reused copy would gain one more handler per spawn.
        lifetime->onTimeout.Add(this, &VFX::StartCooldown);
        lifetime->Initialize();
    }
    for (const auto& system : particleSystems) {
        // A broken list stops the start here; the effect still ends as far as it got.
        if (!system) return Log::Error("A particle system of the effect is missing", this);
        system->Play();
    }
}

void VFX::OnDisable() {
    if (lifetime) lifetime->onTimeout.Remove(this, &VFX::StartCooldown);
}

void VFX::StartCooldown() {
    cooldown = true;
    if (!stopEmmitingOnStartCooldown) return;
    for (const auto& system : particleSystems) {
        if (system) system->Stop();
    }
}

void VFX::OnFrame() {
    const auto alive = [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); };
    // A missing system counts as dead and cannot hold the effect back. Without the wait, the
    // effect ends on the first frame of its cooldown.
    if (!cooldown || (waitForAllParticleSystemIsDead && std::ranges::any_of(particleSystems, alive))) return;
    if (poolable) {
        poolable->TriggerDespawnEvent();
    } else {
        Destroy(GetObject());
    }
}

VFX* VFXUtil::SpawnAtWorld(const VFX* prefab, Vector3 position, Quaternion rotation) {
    const Ref<SceneObject> copy = SharedObjectPoolByPrefab::GetGlobal(prefab)->GetPooledSceneObject();
    // Placed before the spawn event, so that its listeners find the final position.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    copy->RequireComponent<PoolableObject>().TriggerSpawnEvent();
    // The copy goes back to its pool by itself, so callers should not rely on this pointer after
    // the effect ends.
    return copy->GetComponent<VFX>();
}

ENGINE_TYPE(SpawnVFXOnDespawn, Component) { type.FIELD(prefab).FIELD(spawnAnchor); }

void SpawnVFXOnDespawn::Bind(PoolableObject& poolableObject) {
    poolableObject.onDespawn.Add(this, &SpawnVFXOnDespawn::OnDespawn);
}

void SpawnVFXOnDespawn::UnBind(PoolableObject& poolableObject) {
    poolableObject.onDespawn.Remove(this, &SpawnVFXOnDespawn::OnDespawn);
}

void SpawnVFXOnDespawn::OnDespawn() {
    // The fallback is stored, and later despawns use it too.
    if (!spawnAnchor) spawnAnchor = &GetTransform();
    // Despawns while quitting or unloading are part of the teardown, which must not bring new
    // objects into the scene.
    if (!prefab || ApplicationUtil::IsQuitting() || Scenes::IsUnloading()) return;
    VFXUtil::SpawnAtWorld(prefab, spawnAnchor->Position(), spawnAnchor->Rotation());
}

}  // namespace kelbot
