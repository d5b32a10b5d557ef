#pragma once

#include "character/input/qf_input.hpp"
#include "player/guns/character_dodaz_aiming_ability.hpp"

namespace kelbot {

class GunParameter;
class ObjectPool;
class PoolableObject;

/// Fires fans of projectiles from two pools of its own. The master does not link it, so it needs no `dodaz`.
class CharacterDodazGun : public CharacterDodazAimingAbility {
public:
    static void Describe(Type<CharacterDodazGun>& type);

    /// Fills the two pools with the current weapon's projectiles.
    void ReloadGunParameter();
    void Spawn();
    void SpawnOneShot(Vector3 spawnPosition, Vector3 direction);

    void Initialization() override;
    void ProcessAbility() override;

    /// Of the normal projectile and of the charged one.
    Ref<ObjectPool> projectilePushObjectPool;
    Ref<ObjectPool> projectilePullObjectPool;
    Vector2 spawnOffset;
    /// Takes the place of `spawnOffset`.
    Ref<Transform> spawnOffsetTransform;
    bool charging = false;
    bool doFire = false;
    Asset<GunParameter> gunParameter;
    std::vector<Asset<GunParameter>> allGunParamters;
    float _intervalStartTime = 0;
    float _chargeStartTime = 0;
    Ref<PoolableObject> projectilePushPrefabPoolable;
    Ref<PoolableObject> projectilePullPrefabPoolable;
    /// The buttons that fire.
    std::vector<Ref<QFInput::IMButton>> cachedButtons;
    int lastFiredFrameCount = 0;

protected:
    void HandleInput() override;

private:
    struct ButtonCounts {
        void Add(const QFInput::IMButton* button);

        int down = 0;
        int pressed = 0;
        int up = 0;
    };

    void CacheButtons();
    void SwitchWeapon();
    void RequestFrom(ButtonCounts buttons);
    Vector3 FireDirection(Vector3 spawnPosition) const;
    ObjectPool& PoolOf(const SceneObject& prefab) const;
};

}  // namespace kelbot
