#pragma once

#include "character/sensors/sensor_array.hpp"
#include "core/contracts/commandable.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_damage_flash.hpp"
#include "enemy/base/hero_sighting.hpp"
#include "enemy/base/walking_enemy_animator.hpp"

namespace kelbot {

class CharacterAnimatorEnemyZude;
class CharacterEnemyZudeSettings;
class CharacterModelFacing;
class CharacterPhysics2DHorizontalMovement;

enum class ZudeSpeedType { ScoutMode, AttackMode };

/// The patroller that dashes at the hero. Its graph decides; this gives the graph its sightings and its commands.
class CharacterEnemyZude : public CharacterEnemy,
                           public ICommandableSensorActive,
                           public ICommandanleHorizontalMovement,
                           public ICommandableHorizontalMovementChangeSpeedType<ZudeSpeedType>,
                           public ICommandableTurning,
                           public HeroSighting,
                           public EnemyDamageFlash {
public:
    using SpeedType = ZudeSpeedType;

    static void Describe(Type<CharacterEnemyZude>& type);

    Ref<VantorControllerPhysics2D> vantorControllerPhysics2D() const { return _controller; }
    SpeedType GetSpeedType() const { return _speedType; }

    void Initialization() override;
    void EarlyFixedProcessAbility() override;

    bool CanCommandSensorActive(int sensorId) override { return sensorArray.CanCommand(sensorId); }
    bool IsActiveCommandableSensor(int sensorId) override;
    void ExecuteCommandSensorActive(int sensorId, bool active) override;
    std::span<const std::string> GetCommandableSensorNames() override { return sensorArray.SensorNames(); }

    bool CanCommandHorizontalMovement() override { return true; }
    void ExecuteCommandHorizontalMovement(float input) override;
    void ExecuteCommandChangeMoveHorizontalSpeedType(SpeedType speedType) override;

    bool CanCommandTurn() override { return true; }
    TurningState GetCommandTurningState() override;
    void ExecuteCommandTurn(Face faceTo, bool immediate) override;

    /// It looks for the hero only while sensor 0 is enabled.
    SensorArray sensorArray;
    Ref<CharacterEnemyZudeSettings> settings;
    Ref<CharacterPhysics2DHorizontalMovement> horizontalMovement;
    /// Receives the settings: it should be the graph's.
    Ref<Blackboard> blackboard;
    Ref<Transform> playerSensorRaycastStartPoint;
    Ref<CharacterAnimatorEnemyZude> animatorZude;

protected:
    /// The graph hears of no hit.
    void OnHit() override;
    void OnDeath() override;

private:
    /// Completes a turn once its animation is over.
    void HandleCommandTurn();
    void ShowFace(Face face);

    SpeedType _speedType = SpeedType::ScoutMode;
};

/// Speeds are in units a second and times in seconds. `health` and `bindings` only record how it was authored.
class CharacterEnemyZudeSettings : public Component {
public:
    struct Bindings {
        static void Describe(Type<Bindings>& type);

        Ref<Health> health;
        Ref<CharacterPhysics2D> character;
        Ref<CharacterPhysics2DHorizontalMovement> horizontalMove;
        Ref<CharacterModelFacing> modelFacing;
        Ref<Blackboard> blackboard;
    };

    static void Describe(Type<CharacterEnemyZudeSettings>& type);

    /// Writes only the variables that exist.
    void SyncBlackboardSettings(Blackboard& blackboard) const;

    Face initialFace = Face::Right;
    int health = 1;
    float walkSpeed = 2;
    float dashSpeed = 5;
    float dashWarmupTime = 1;
    /// How long it slides on once the hero has got behind it.
    float dashOverRunTime = 1;
    float dashCooldownTime = 1;
    float stalkingTimeout = 1;
    Bindings bindings;
};

class CharacterAnimatorEnemyZude : public WalkingEnemyAnimator, public ICharacterAnimatorMovableHorizontal {
public:
    static void Describe(Type<CharacterAnimatorEnemyZude>& type);

    void LateProcessAbility() override;

    void PlayTurn(Face faceTo) override { animator->Play(TurnState(faceTo), FACE_LAYER_INDEX); }
    void PlayTurnImmediate(Face faceTo) { animator->Play(FaceState(faceTo), FACE_LAYER_INDEX); }
    void PlayMoveHorizontal(float moveX) override;
    void SetParameterIsAttack(bool isAttack) { animator->SetBool("IsAttack", isAttack); }

    Ref<CharacterEnemyZude> zude;
};

}  // namespace kelbot
