#pragma once

#include "character/animation/character_animator_base.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"

namespace kelbot {

class AnimatorEyeController;
class CharacterAnimatorEnemyPlasma;
class CharacterEnemyPlasmaSettings;
class CharacterPhysics2DFly;
class Physics2DSensorBase;

/// Floats to and fro in a rectangle, and chases the place where it last saw the hero. A hit only stuns it.
class CharacterEnemyPlasma : public CharacterEnemy {
public:
    enum class StateID { Normal, Stalker, Stun, Attention };

    static void Describe(Type<CharacterEnemyPlasma>& type);

    StateID State() const { return fsmOwner.GetCurrentStateID(); }
    bool IsStun() const { return State() == StateID::Stun; }
    bool IsStalking() const { return State() == StateID::Stalker; }

    void Initialization() override;
    void EarlyProcessAbility() override;
    void FixedProcessAbility() override { fsmOwner.Execute(); }
    /// Scales the two sensors to their radii. Nothing calls it on load: a template scales its own sensors.
    void ApplySettings(const CharacterEnemyPlasmaSettings& newSettings);

    Ref<CharacterEnemyPlasmaSettings> settings;
    Ref<CharacterAnimatorEnemyPlasma> plasmaAnimator;
    Ref<CharacterPhysics2DFly> fly;
    Ref<Physics2DSensorBase> playerSensor;
    Ref<Physics2DSensorBase> attackSensor;
    Ref<AnimatorEyeController> eyeController;
    Ref<Collider2D> damagableCollider;
    Ref<Collider2D> damageOnTouchCollider;

    /// The patrol's input.
    Vector2 moveInput = Vector2::One;
    /// Where it started: the space of the patrol area.
    Matrix4x4 initialMatrix;
    /// These two times are on the fixed clock.
    float lastPlayerFoundTime = -Math::Infinity;
    float timeStateEnter = 0;
    Vector2 lastPlayerFoundPosition;

protected:
    void OnHit() override;

private:
    void EnterNormal();
    void ExecuteNormal();
    void EnterStalker();
    void ExecuteStalker();
    void EnterStun();
    void ExecuteStun();
    void ExitStun();
    void ExecuteAttention();

    void SetFlight(float speed, float acceleration);
    void Halt();
    float TimeSinceSighting() const { return Time::Fixed() - lastPlayerFoundTime; }

    StateMachineOwner<StateID> fsmOwner;
};

/// Speeds and accelerations are per axis; times are in seconds.
class CharacterEnemyPlasmaSettings : public Component {
public:
    static void Describe(Type<CharacterEnemyPlasmaSettings>& type);

    Ref<CharacterEnemyPlasma> plasma;
    /// The patrol area, around where it starts. It must have a size.
    Rect activeAreaOnStart;
    float playerSensorRadius = 10;
    float attackSensorRadius = 2;
    float normalSpeed = 1;
    float normalAcceraration = 1;
    float stalkerSpeed = 2;
    float stalkerAcceraration = 1;
    /// A younger sighting starts the chase, and an older one ends it.
    float stalkerTimeout = 1;
    float stunTime = 5;
    bool damageOnTouchWhileStun = false;
};

class CharacterAnimatorEnemyPlasma : public CharacterAnimatorBase,
                                     public ICharacterAnimatorWaitable,
                                     public ICharacterAnimatorStunnable {
public:
    static constexpr int BASE_LAYER_INDEX = 0;

    static void Describe(Type<CharacterAnimatorEnemyPlasma>& type);

    void LateProcessAbility() override;

    void SetParameterIsStun(bool isStun) override { animator->SetBool(ParameterHash::IS_STUN, isStun); }
    void SetParameterIsStalking(bool isStalking) { animator->SetBool(ParameterHash::IS_STALKING, isStalking); }
    void PlayWait() override { animator->Play(StateHash::WAIT); }
    bool IsPlayingWait() const { return animator->CurrentState(BASE_LAYER_INDEX).IsName(StateHash::WAIT); }
    void PlayStun() override { animator->Play(StateHash::STUN); }
    void TriggerAttack() { animator->SetTrigger(ParameterHash::ATTACK); }
    void TriggerAttention() { animator->SetTrigger(ParameterHash::ATTENTION); }
    bool IsPlayingAttention() const { return animator->CurrentState(BASE_LAYER_INDEX).IsName(StateHash::ATTENTION); }

    Ref<CharacterEnemyPlasma> plasma;
};

}  // namespace kelbot
