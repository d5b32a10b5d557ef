/*
 * Derives press, hold and release from a trigger that is read each frame but compared once per
 * fixed step. The base class keeps the charge and the reload time, and the guns decide in its
 * hooks what to shoot. A shot starts the reload, during which no hook runs.
 */
#include "player/guns/charge_guns.hpp"

#include "character/guns/projectile_spawner.hpp"
#include "character/guns/spawn_point_group.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"

namespace kelbot {

ENGINE_TYPE(ChargeGunBase, GunBase) {
    type.FIELD(shootNormalProjectileOnTrigger).FIELD(shootNormalProjectileOnNonChargedRelease);
    type.FIELD(minimumChargeTime).FIELD(currentChargeTime).FIELD(interval).FIELD(intervalRemain);
}

void ChargeGunBase::OnPlayerUpdate() {
    trigger = QFInputButtonStatesUtil::IsDownOrPressed(QFInput::StateOf(inputManager->ShootButton));
}

void ChargeGunBase::OnFixedUpdate() {
    if (IsReloading()) {
        intervalRemain -= Time::FixedDelta();
    } else {
        // Clears what the countdown overshot below zero, as `ShootAndReload` adds to this value.
        intervalRemain = 0;
        StepTrigger();
    }
    // Updated during a reload too, so a button pressed then and still held afterwards brings no
    // `OnPress`, just a growing charge.
    lastTriggerInFixedUpdate = trigger;
}

void ChargeGunBase::StepTrigger() {
    // Taken before this step's time is added. With a minimum of 0.5 and steps of 0.25, the third
    // step of a press is the first to count as charged.
    const bool charged = currentChargeTime >= minimumChargeTime;
    if (!trigger) {
        if (lastTriggerInFixedUpdate) OnRelease(charged);
        currentChargeTime = 0;
        return;
    }
    if (!lastTriggerInFixedUpdate) {
        OnPress();
    } else if (charged) {
        OnHoldCharged();
    }
    currentChargeTime += Time::FixedDelta();
}

void ChargeGunBase::ShootAndReload(ProjectileSpawner* otherSpawner, const SpawnPointGroup* otherPoints) {
    // Spawner and points fall back separately, so a charged shot may override just one of them.
    Shoot(otherSpawner ? *otherSpawner : *spawner, otherPoints ? *otherPoints : *spawnPointGroup);
    intervalRemain += interval;
}

ENGINE_TYPE(ChargeShotGun, ChargeGunBase) {
    type.FIELD(chargeShotSpawnerOverride).FIELD(chargeShotSpawnPointGroupOverride);
}

void ChargeShotGun::OnPress() {
    if (shootNormalProjectileOnTrigger) ShootAndReload();
}

void ChargeShotGun::OnRelease(bool charged) {
    if (charged) {
        ShootAndReload(chargeShotSpawnerOverride, chargeShotSpawnPointGroupOverride);
    } else if (shootNormalProjectileOnNonChargedRelease) {
        ShootAndReload();
    }
}

ENGINE_TYPE(SweeperGun, ChargeGunBase) { type.FIELD(sweeping); }

void SweeperGun::PermitSweep() { sweeping->AbilityPermitted = true; }

void SweeperGun::ProhibitSweep() { sweeping->AbilityPermitted = false; }

void SweeperGun::OnRelease(bool charged) {
    // A charged release fires nothing and starts no reload; it only ends the permission to sweep.
    if (charged) {
        ProhibitSweep();
    } else {
        ShootAndReload();
    }
}

}  // namespace kelbot
