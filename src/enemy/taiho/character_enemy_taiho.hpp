#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_damage_flash.hpp"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class CharacterBreakablePartsController;
class CharacterEnemyTaihoSettings;
class Physics2DSensorBase;

/// A cannon that sweeps its barrel about, and fires once it points exactly at its target. It stays when it is dead.
class CharacterEnemyTaiho : public CharacterEnemy, public EnemyDamageFlash {
public:
    enum class StateID { WaitForGameStart, Idle, Fight, Damaged, Dead };
    enum class FightStateID { Inactive, RotateTurret, Shoot, Cooldown };
    using FightStateMachine = StateMachine<FightStateID>;

    static void Describe(Type<CharacterEnemyTaiho>& type);

    StateID State() const { return fsmMain.GetCurrentStateID(); }
    FightStateID FightState() const { return fsmFight.GetCurrentStateID(); }

    void Initialization() override;
    void FixedProcessAbility() override;
    /// Scales the sensor, a circle of radius 1, to the settings' radius.
    void ApplySettings();
    /// The pose that it is pinned to; false when it is not pinned.
    bool TryGetAnchorPositionAndRotation(Vector3& position, Quaternion& rotation) const;

    Ref<CharacterEnemyTaihoSettings> settings;
    Ref<Animator> animator;
    Ref<Physics2DSensorBase> playerSensor;
    /// With one it always fights, and aims there and not at the hero.
    Ref<Transform> fixedFireTarget;
    /// Its parent's up axis is the angle 0.
    Ref<Transform> cannonRotator;
    Ref<Transform> cannonNozzle;
    Ref<SceneObject> projectileTemplate;
    Ref<CharacterBreakablePartsController> breakablePartsController;

    Vector3 lookAtPosition;
    float missingTargetTime = 0;
    float cannonCooldownRemain = 0;
    float cannomWarmupRemain = 0;
    float cannonAngle = 0;
    bool readyToFire = false;

protected:
    // None of these raises a flag or `onPostDeath`. It breaks when the flinch of the last hit is over.
    void OnHit() override;
    void OnDeath() override;
    void OnRespawn() override {}

private:
    void BuildMainMachine();
    void BuildFightMachine();

    void ExecuteIdle();
    void ExecuteDamaged();
    void EnterDead();
    void EnterRotateTurret();
    void ExecuteRotateTurret();
    void EnterShoot();
    void ExecuteShoot();
    void EnterCooldown();
    void ExecuteCooldown();

    void FollowAnchor();
    std::optional<Vector3> FindTarget() const;
    void HandleCannonAngle();
    void ShootWeapon();

    StateMachineOwner<StateID> fsmMain;
    StateMachineOwner<FightStateID, FightStateMachine> fsmFight;
    std::vector<Ref<Collider2D>> cachedCollidersSelf = std::vector<Ref<Collider2D>>(1);
    std::vector<Ref<Collider2D>> cachedCollidersShot = std::vector<Ref<Collider2D>>(1);
};

/// In units, seconds and degrees.
class CharacterEnemyTaihoSettings : public Component {
public:
    static void Describe(Type<CharacterEnemyTaihoSettings>& type);

    Ref<CharacterEnemyTaiho> _taiho;
    float cannonWarmup = 1;
    float cannonCooldown = 1;
    /// To either side. It never fires at what lies beyond.
    float cannonAngleLimit = 135;
    float cannonRotateSpeedLimit = 1;
    float sensorRadius = 1;
    /// How long it goes on fighting with no target.
    float missingTargetTimeup = 1;
    /// What it is pinned to, and its pose relative to that.
    Ref<Transform> anchorTarget;
    Vector3 anchorOffset;
    Quaternion anchorRotation;

    // Only stored: the damage is the shot's own.
    int cannonDamage = 1;
    bool autoRefleshAnchorTarget = true;
    Ref<Collider2D> editorSafetyArea;

private:
    void OnValidate() override;
};

}  // namespace kelbot
