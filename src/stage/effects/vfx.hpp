#pragma once

#include "core/pools/poolable_object.hpp"

namespace engine {
class ParticleSystem;
}

namespace kelbot {

class Lifetime;

/// A one-shot effect: it plays its particle systems, and goes back to its pool once they have died down.
class VFX : public Component, public IPoolableListener {
public:
    static void Describe(Type<VFX>& type);

    /// Begins the end of the effect at once.
    void StartCooldown();

    /// Enabling and disabling do all that spawning and despawning need.
    void Bind(PoolableObject&) override {}
    void UnBind(PoolableObject&) override {}

    bool autoBindParticleSystemsInChildren = true;
    std::vector<Ref<ParticleSystem>> particleSystems;
    /// Without it the effect is destroyed at its end.
    Ref<PoolableObject> poolable;
    /// Without it the effect is cooling down from the start.
    Ref<Lifetime> lifetime;
    bool stopEmmitingOnStartCooldown = true;
    bool waitForAllParticleSystemIsDead = true;
    bool cooldown = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

namespace VFXUtil {
/// Takes a copy of the template from its shared pool and plays it there.
VFX* SpawnAtWorld(const VFX* prefab, Vector3 position, Quaternion rotation);
}  // namespace VFXUtil

/// Leaves an effect behind wherever its pooled object is put away.
class SpawnVFXOnDespawn : public Component, public IPoolableListener {
public:
    static void Describe(Type<SpawnVFXOnDespawn>& type);

    void Bind(PoolableObject& poolableObject) override;
    void UnBind(PoolableObject& poolableObject) override;

    Ref<VFX> prefab;
    /// Its own transform when left empty.
    Ref<Transform> spawnAnchor;

private:
    void OnDespawn();
};

}  // namespace kelbot
