#pragma once

#include "character/animation/character_animator_base.hpp"
#include "character/physics/collider_2d_zone.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_damage_flash.hpp"

namespace kelbot {

class CharacterAnimatorEnemyZazedave;
class CharacterBreakablePartsController;
class CharacterDodaz;
class CharacterEnemyZazedaveSettings;
class DamageOnTouch;
class RectZone;

/// A flyer that drifts inside a rectangle and stings a hero who enters its zone. It travels along its down axis, and
/// turns round to charge along its up axis.
class CharacterEnemyZazedave : public CharacterEnemy, public EnemyDamageFlash {
public:
    enum class MainStateID { Inactive, Active, Damaged, Death };
    enum class StrategyStateID { Inactive, Scout, Attack };
    enum class AttackStateID { Inactive, Stalking, LookAtTarget, PreAttack, Forward, Attack, Retreat };
    using MainStateMachine = StateMachine<MainStateID>;
    using StrategyStateMachine = StateMachine<StrategyStateID>;
    using AttackStateMachine = StateMachine<AttackStateID>;

    static void Describe(Type<CharacterEnemyZazedave>& type);

    MainStateID MainState() const { return mainFsmOwner.GetCurrentStateID(); }
    StrategyStateID StrategyState() const { return strategyFsmOwner.GetCurrentStateID(); }
    AttackStateID AttackState() const { return attackFsmOwner.GetCurrentStateID(); }

    void Initialization() override;
    void FixedProcessAbility() override { mainFsmOwner.Execute(); }
    /// Scales the two sensors, which are circles of radius 1, to their ranges.
    void ApplySettings(const CharacterEnemyZazedaveSettings& newSettings);

    Ref<CharacterEnemyZazedaveSettings> settings;
    /// The first starts an attack, and the second ends the approach.
    Ref<Physics2DSensorBase> playerSensor;
    Ref<Physics2DSensorBase> attackSensor;
    Ref<CharacterBreakablePartsController> breakableParts;
    Ref<RectZone> scoutableZone;
    Ref<CharacterAnimatorEnemyZazedave> animatorZazedave;
    Ref<DamageOnTouch> damageOnTouch;
    /// The direction in which its down axis pointed at the start.
    float defaultRotate = 0;
    /// The way back into the rectangle; zero inside it.
    Vector2Int scoutDirection{1, 1};
    Ref<CharacterDodaz> targetDodaz;

protected:
    void OnHit() override;
    /// Raises no flag and no `onPostDeath`.
    void OnDeath() override;
    void OnCollisionEnter(const Collision2D& collision) override;

private:
    void BuildMainMachine();
    void BuildStrategyMachine();
    void BuildAttackMachine();

    void EnterActive();
    void EnterDeath();
    void ExecuteScout();
    void ExecuteAttackStrategy();
    void ExecuteStalking();
    void ExecuteForward();
    void ExecuteStrike();
    void ExecuteRetreat();

    /// Says whether it is outside the rectangle.
    bool UpdateScoutDirection();
    /// Gives the direction to fly in.
    float SteerScout(bool outside);
    /// Flies along the down axis when that points near enough to `direction`, and else brakes.
    void Advance(float direction, float speed, float acceleration, bool regardlessOfHeading);
    void AimAtTarget();
    void TurnTo(float angle, float angularSpeed);
    void StopSpinning();
    float DirectionToTarget() const;
    Vector2 ZoneOrigin() const;
    Collider2DZone* AttackZone() const;

    StateMachineOwnerWithFixedTimeEllapsed<MainStateID, MainStateMachine> mainFsmOwner;
    StateMachineOwnerWithFixedTimeEllapsed<StrategyStateID, StrategyStateMachine> strategyFsmOwner;
    StateMachineOwnerWithFixedTimeEllapsed<AttackStateID, AttackStateMachine> attackFsmOwner;
};

/// In units, seconds and degrees.
class CharacterEnemyZazedaveSettings : public Component, public ICollider2DZoneOwner {
public:
    static void Describe(Type<CharacterEnemyZazedaveSettings>& type);

    int ZoneID() const override { return zoneID; }

    Ref<CharacterEnemyZazedave> zazedave;
    /// Of the zone tagged `Zazedave` outside which the hero is left alone.
    int zoneID = 0;
    float scoutForwardingSpeed = 3;
    /// Also the braking while it takes aim.
    float scoutForwardingAcceration = 10;
    float scoutAngulerSpeed = 180;
    /// The drift towards the origin, inside the rectangle.
    float scoutAdjustingSpeed = 1;
    float scoutadjustingAcceration = 1;
    float playerSensorRange = 5;
    float attackStalkingSpeed = 3;
    float attackStalkingAcceration = 10;
    float attackSensorRange = 5;
    /// These two serve the retreat as well as the charge.
    float attackForwardingSpeed = 3;
    float attackForwardingAcceration = 10;
    float attackAngulerSpeed = 180;
    float attackForwardingTime = 0.25f;
    /// The braking during the strike.
    float postAttackAcceration = 3;
    float retreatTime = 0.2f;
    float retreatSleepTime = 0.5f;

private:
    void OnValidate() override;
};

class CharacterAnimatorEnemyZazedave : public CharacterAnimatorBase {
public:
    static constexpr int BASE_LAYER_INDEX = 0;

    static void Describe(Type<CharacterAnimatorEnemyZazedave>& type);

    /// With the sound of the wind-up.
    void TriggerPreAttack();
    void ResetTriggerPreAttack() { animator->ResetTrigger(ParameterHash::PRE_ATTACK); }
    bool IsPlayingPreAttack() const;
    void TriggerAttack() { animator->SetTrigger(ParameterHash::ATTACK); }
    void ResetTriggerAttack() { animator->ResetTrigger(ParameterHash::ATTACK); }
    bool IsFinishedPlayingAttack() const;
    void TriggerDamage() { animator->SetTrigger(ParameterHash::DAMAGE); }
    void ResetTriggerDamage() { animator->ResetTrigger(ParameterHash::DAMAGE); }
    bool IsFinishedPlayingDamage() const;

    Ref<CharacterEnemyZazedave> zazedave;
};

/// A marker that nothing reads.
class ZazedaveStations : public Component {
public:
    struct Station {
        Vector3 offset;
    };
};

}  // namespace kelbot
