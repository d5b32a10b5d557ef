#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class KelbotInputManager;
class ProjectileSpawner;
class SpawnPointGroup;

class IChargableGun {
public:
    virtual ~IChargableGun() = default;
    virtual float GetChargeProgress() const = 0;
    virtual bool IsCharging() const = 0;
};

class IReloadableGun {
public:
    virtual ~IReloadableGun() = default;
    virtual float GetReloadProgress() const = 0;
    virtual bool IsReloading() const = 0;
};

/// Decides when to shoot. It has no hooks of its own: its owner calls it every frame and every fixed step.
class GunBase : public Component {
public:
    using OnShootDelegate = Event<>;

    static void Describe(Type<GunBase>& type);

    void Initialization(KelbotInputManager* manager);
    virtual void OnPlayerUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void SetTrigger(bool trigger) = 0;

    Ref<ProjectileSpawner> spawner;
    Ref<SpawnPointGroup> spawnPointGroup;
    Ref<KelbotInputManager> inputManager;
    /// Raised when a shot's projectiles have been queued.
    OnShootDelegate onShoot;

protected:
    void Shoot();
    void Shoot(ProjectileSpawner& currentSpawner, const SpawnPointGroup& currentSpawnPointGroup);
};

namespace GunBaseUtil {

/// Both give false and a progress of 0 for a gun of another kind.
bool TryGetChargeProgress(const GunBase* gun, float& progress);
bool TryGetReloadProgress(const GunBase* gun, float& progress);

/// Counts `intervalRemain` down by one fixed step, and says whether to shoot in it. What the countdown overshot is
/// carried into the next interval, so that a held trigger keeps an exact rate.
bool StepInterval(float interval, float& intervalRemain, bool trigger);

}  // namespace GunBaseUtil

}  // namespace kelbot
