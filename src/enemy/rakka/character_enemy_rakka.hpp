#pragma once

#include "character/animation/character_animator_base.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "enemy/base/character_enemy.hpp"

namespace kelbot {

class CharacterAnimatorEnemyRakka;
class CharacterEnemyRakkaSettings;
class DamageOnTouch;
class Physics2DSensorBase;

/// A hanging block that can be stood on. It drops on a hero below, fades out, and comes back where it hung.
class CharacterEnemyRakka : public CharacterEnemy {
public:
    enum class StateID { Idle, PreFall, Fall, Hit, Despawn, Respawn };
    using StateMachineOwner = StateMachineOwnerWithFixedTimeEllapsed<StateID>;

    static void Describe(Type<CharacterEnemyRakka>& type);

    StateID State() const { return fsmOwner.GetCurrentStateID(); }

    void Initialization() override;
    void FixedProcessAbility() override { fsmOwner.Execute(); }

    Ref<CharacterEnemyRakkaSettings> settings;
    Ref<CharacterAnimatorEnemyRakka> animatorRakka;
    Ref<Physics2DSensorBase> playerSensor;
    /// Off while it fades out and in.
    Ref<Collider2D> platformCollider;
    /// Needs an object of its own, which is active only during the fall.
    Ref<DamageOnTouch> damageOnTouch;
    Vector2 initialPosition;

private:
    void EnterIdle();
    void ExecuteIdle();
    void ExitIdle();
    void EnterPreFall();
    void ExecutePreFall();
    void EnterFall();
    void ExecuteFall();
    void ExitFall();
    void EnterHit();
    void ExecuteHit();
    void EnterDespawn();
    void ExecuteDespawn();
    void EnterRespawn();
    void ExecuteRespawn();
    void TurnSolid();

    void HandleIdlePosition();

    StateMachineOwner fsmOwner;
};

/// Times are in seconds.
class CharacterEnemyRakkaSettings : public Component {
public:
    static void Describe(Type<CharacterEnemyRakkaSettings>& type);

    /// How long the hero must stay below it.
    float preAttackTime = 0;
    /// Ends a fall that meets no ground.
    float fallTimeout = 10;
    float fallGravityScale = 1;
    float fallMaxSpeed = 1;
    float hitStateMinimumTime = 0;
    float despawnStateMinimumTime = 1;
    float respawnStateMinimumTime = 1;
};

class CharacterAnimatorEnemyRakka : public CharacterAnimatorBase, public ICharacterAnimatorWaitable {
public:
    static constexpr int BASE_LAYER_INDEX = 0;

    static void Describe(Type<CharacterAnimatorEnemyRakka>& type);

    void PlayWait() override { animator->Play(StateHash::WAIT, BASE_LAYER_INDEX); }
    void SetParameterIsWait(bool isWait) { animator->SetBool(ParameterHash::IS_WAIT, isWait); }
    void SetParameterIsRespawn(bool isRespawn) { animator->SetBool(ParameterHash::IS_RESPAWN, isRespawn); }
    void TriggerPreAttack() { animator->SetTrigger(ParameterHash::PRE_ATTACK); }
    void ResetTriggerPreAttack() { animator->ResetTrigger(ParameterHash::PRE_ATTACK); }
    void TriggerAttack() { animator->SetTrigger(ParameterHash::ATTACK); }
    void ResetTriggerAttack() { animator->ResetTrigger(ParameterHash::ATTACK); }
    void TriggerDespawn() { animator->SetTrigger(ParameterHash::DESPAWN); }
    void ResetTriggerDespawn() { animator->ResetTrigger(ParameterHash::DESPAWN); }
    bool IsPlayingDespawn() const { return animator->CurrentState(BASE_LAYER_INDEX).IsName(StateHash::DESPAWN); }
    bool IsPlayingSpawn() const { return animator->CurrentState(BASE_LAYER_INDEX).IsName(StateHash::SPAWN); }

    Ref<CharacterEnemyRakka> rakka;
};

}  // namespace kelbot
