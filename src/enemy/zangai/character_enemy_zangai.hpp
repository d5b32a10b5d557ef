#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_damage_flash.hpp"

namespace kelbot {

class CharacterBreakablePartsController;
class CharacterEnemyZangaiSettings;
class GunBase;
class ModelTagRoot;
class Physics2DSensorBase;

/// A wreck that blows itself up when the hero comes near. Its warning animation is the fuse: once that has begun,
/// killing it sets it off too.
class CharacterEnemyZangai : public CharacterEnemy, public EnemyDamageFlash {
public:
    enum class StateID { Idle, PreAttack, PostAttack, PartBreaking, Destroyed };
    using StateMachineOwner = StateMachineOwnerWithFixedTimeEllapsed<StateID>;

    static void Describe(Type<CharacterEnemyZangai>& type);

    StateID State() const { return fsmOwner.GetCurrentStateID(); }

    void Initialization() override;
    void FixedProcessAbility() override;
    /// Scales the sensor, a circle of radius 1, to its range.
    void ApplySettings(const CharacterEnemyZangaiSettings& newSettings);

    Ref<CharacterEnemyZangaiSettings> settings;
    Ref<Physics2DSensorBase> playerSensor;
    Ref<CharacterBreakablePartsController> breakableParts;
    Ref<GunBase> selfDestructGun;
    Ref<ModelTagRoot> modelTagRoot;
    Ref<Animator> animator;
    /// Pooled.
    Ref<SceneObject> vfxTemplateOnDeath;
    Ref<Transform> effectExplodeSpawnPoint;

protected:
    /// Raises no flag.
    void OnHit() override;
    void OnDeath() override;

private:
    void BuildMachine();

    void ExecuteIdle();
    void EnterPreAttack();
    void ExecutePreAttack();
    void ExitPreAttack();
    void EnterPostAttack();
    void ExecutePostAttack();
    void EnterPartBreaking();
    void ExitPartBreaking() { Destroy(GetObject()); }

    StateMachineOwner fsmOwner;
};

class CharacterEnemyZangaiSettings : public Component {
public:
    static void Describe(Type<CharacterEnemyZangaiSettings>& type);

    Ref<CharacterEnemyZangai> zangai;
    /// Replaces the health's maximum and current value. It must be set.
    int health = 0;
    float playerSensorRange = 1;
    /// Only stored: the warning lasts as long as its animation.
    float preAttackTime = 3;
    float postAttackTime = 3;

private:
    void OnValidate() override;
};

}  // namespace kelbot
