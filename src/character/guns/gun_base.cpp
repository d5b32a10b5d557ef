/*
 * Carries a shot from a gun to its spawner and then tells the listeners. The helpers keep the
 * countdown between shots and read progress from guns that offer it.
 */
#include "character/guns/gun_base.hpp"

#include "character/guns/projectile_spawner.hpp"
#include "character/guns/spawn_point_group.hpp"
#include "character/input/kelbot_input_manager.hpp"

namespace kelbot {

ENGINE_TYPE(GunBase, Component) { type.FIELD(spawner).FIELD(spawnPointGroup).OPERATION(SetTrigger); }

void GunBase::Initialization(KelbotInputManager* manager) { inputManager = manager; }

void GunBase::Shoot() { Shoot(*spawner, *spawnPointGroup); }

void GunBase::Shoot(ProjectileSpawner& currentSpawner, const SpawnPointGroup& currentSpawnPointGroup) {
    currentSpawner.SpawnFromEach(&GetObject(), currentSpawnPointGroup);
    onShoot();
}

bool GunBaseUtil::TryGetChargeProgress(const GunBase* gun, float& progress) {
    // The cast gives null for a null gun too, so that case ends as false with a progress of 0.
    const auto* chargable = dynamic_cast<const IChargableGun*>(gun);
    progress = chargable ? chargable->GetChargeProgress() : 0;
    return chargable != nullptr;
}

bool GunBaseUtil::TryGetReloadProgress(const GunBase* gun, float& progress) {
    const auto* reloadable = dynamic_cast<const IReloadableGun*>(gun);
    progress = reloadable ? reloadable->GetReloadProgress() : 0;
    return reloadable != nullptr;
}

bool GunBaseUtil::StepInterval(float interval, float& intervalRemain, bool trigger) {
    // With a step of 2 and an interval of 5, a held trigger shoots at steps 0, 3 and 5: the
    // countdown reaches -1 at step 3, so the next wait is 4. Without a trigger the overshoot is
    // reset to 0 one step later, so idle time earns no extra shots.
    intervalRemain = intervalRemain > 0 ? intervalRemain - Time::FixedDelta() : 0;
    if (!trigger || intervalRemain > 0) return false;
    intervalRemain += interval;
    return true;
}

}  // namespace kelbot
