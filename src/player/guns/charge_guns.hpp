#pragma once

#include "character/guns/gun_base.hpp"

namespace kelbot {

class CharacterDodazSweeping;

/// A gun that tells a tap from a long press. While it reloads it ignores the trigger and keeps its charge.
class ChargeGunBase : public GunBase, public IReloadableGun, public IChargableGun {
public:
    static void Describe(Type<ChargeGunBase>& type);

    void OnPlayerUpdate() override;
    void OnFixedUpdate() override;
    void SetTrigger(bool value) override { trigger = value; }

    /// Goes on past 1.
    float GetChargeProgress() const override { return currentChargeTime / minimumChargeTime; }
    float GetCurrentChargeProgress() const { return GetChargeProgress(); }
    bool IsCharging() const override { return currentChargeTime != 0; }
    /// A gun with no interval is always loaded.
    float GetReloadProgress() const override { return interval == 0 ? 1 : (interval - intervalRemain) / interval; }
    bool IsReloading() const override { return intervalRemain > 0; }

    bool shootNormalProjectileOnTrigger = true;
    bool shootNormalProjectileOnNonChargedRelease = true;
    // All four in seconds.
    float minimumChargeTime = 2;
    float currentChargeTime = 0;
    float interval = 1;
    float intervalRemain = 0;
    bool trigger = false;
    bool lastTriggerInFixedUpdate = false;

protected:
    virtual void OnPress() {}
    virtual void OnHoldCharged() {}
    virtual void OnRelease(bool charged) = 0;
    /// The gun's own spawner and points stand in for those left out.
    void ShootAndReload(ProjectileSpawner* otherSpawner = nullptr, const SpawnPointGroup* otherPoints = nullptr);

private:
    void StepTrigger();
};

/// A press fires a normal shot, and letting go after a long one fires a charged shot.
class ChargeShotGun : public ChargeGunBase {
public:
    static void Describe(Type<ChargeShotGun>& type);

    Ref<ProjectileSpawner> chargeShotSpawnerOverride;
    Ref<SpawnPointGroup> chargeShotSpawnPointGroupOverride;

private:
    void OnPress() override;
    void OnRelease(bool charged) override;
};

/// A tap shoots, whatever the two flags say, and a long press runs the hero's vacuum until it ends.
class SweeperGun : public ChargeGunBase {
public:
    static void Describe(Type<SweeperGun>& type);

    void PermitSweep();
    void ProhibitSweep();

    Ref<CharacterDodazSweeping> sweeping;

private:
    void OnHoldCharged() override { PermitSweep(); }
    void OnRelease(bool charged) override;
};

}  // namespace kelbot
