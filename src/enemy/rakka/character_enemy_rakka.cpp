/*
 * Runs a falling block as a ring of states: it hangs, gives the hero a moment below it, drops,
 * rests, vanishes and returns to its start. The states share the gravity scale, the contact damage
 * object and the platform collider, and their enter and exit functions hand these on in the
 * condition the next state needs. Time spent in the current state decides most of the changes,
 * while the sensor starts or calls off a drop.
 */
#include "enemy/rakka/character_enemy_rakka.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/filters/filters.hpp"
#include "character/health/damage_on_touch.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "engine/physics/collider_2d.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterEnemyRakka::StateID, Idle, PreFall, Fall, Hit, Despawn, Respawn);

ENGINE_TYPE(CharacterEnemyRakka, CharacterEnemy) {
    type.FIELD(settings).FIELD(animatorRakka).FIELD(playerSensor).FIELD(platformCollider).FIELD(damageOnTouch);
    type.FIELD(initialPosition).READABLE(State);
}

void CharacterEnemyRakka::Initialization() {
    using Self = CharacterEnemyRakka;
    using StateMachineOwnerUtil::AddState;
    CharacterEnemy::Initialization();
    fsmOwner.Clear();
    AddState(fsmOwner, StateID::Idle, this, &Self::EnterIdle, &Self::ExecuteIdle, &Self::ExitIdle);
    AddState(fsmOwner, StateID::PreFall, this, &Self::EnterPreFall, &Self::ExecutePreFall, nullptr);
    AddState(fsmOwner, StateID::Fall, this, &Self::EnterFall, &Self::ExecuteFall, &Self::ExitFall);
    AddState(fsmOwner, StateID::Hit, this, &Self::EnterHit, &Self::ExecuteHit, nullptr);
    AddState(fsmOwner, StateID::Despawn, this, &Self::EnterDespawn, &Self::ExecuteDespawn, &Self::TurnSolid);
    AddState(fsmOwner, StateID::Respawn, this, &Self::EnterRespawn, &Self::ExecuteRespawn, &Self::TurnSolid);
    fsmOwner.Start(StateID::Idle, true);
    // EnterIdle does not read this, so it can be set after the machine starts. HandleIdlePosition
    // and EnterRespawn depend on it.
    initialPosition = GetTransform().Position();
}

void CharacterEnemyRakka::EnterIdle() {
    _controller->SetGravityScale(0);
    // ExitFall does this too, but the first Idle has no fall before it.
    damageOnTouch->GetObject().SetActive(false);
    animatorRakka->SetParameterIsWait(true);
}

void CharacterEnemyRakka::ExecuteIdle() {
    HandleIdlePosition();
    if (Physics2DSensorUtil::IsOverwrappingDodaz(*playerSensor)) fsmOwner.ChangeState(StateID::PreFall);
}

// An animator trigger stays set until a transition uses it. Attack and despawn triggers left from
// the last round are cleared here, so they cannot fire early in the next one.
void CharacterEnemyRakka::ExitIdle() {
    animatorRakka->SetParameterIsWait(false);
    animatorRakka->ResetTriggerAttack();
    animatorRakka->ResetTriggerDespawn();
}

void CharacterEnemyRakka::EnterPreFall() { animatorRakka->TriggerPreAttack(); }

void CharacterEnemyRakka::ExecutePreFall() {
    HandleIdlePosition();
    // Leaving the sensor goes back to Idle, and the time in the state starts afresh on the next
    // entry, so only an unbroken stay brings the drop. With a preAttackTime of 0 the first step
    // here is already enough.
    if (!Physics2DSensorUtil::IsOverwrappingDodaz(*playerSensor)) {
        fsmOwner.ChangeState(StateID::Idle);
    } else if (fsmOwner.StateTimeEllapsed() >= settings->preAttackTime) {
        fsmOwner.ChangeState(StateID::Fall);
    }
}

void CharacterEnemyRakka::EnterFall() {
    damageOnTouch->GetObject().SetActive(true);
    animatorRakka->TriggerAttack();
    _controller->SetGravityScale(settings->fallGravityScale);
}

void CharacterEnemyRakka::ExecuteFall() {
    const Vector2 velocity = _controller->GetVelocity();
    // Caps the length and keeps the direction: with a fallMaxSpeed of 1, a velocity of (0, -3)
    // becomes (0, -1). Gravity goes on adding speed, so this has to be done in every step.
    const Vector2 capped = Vector2::ClampLength(velocity, settings->fallMaxSpeed);
    if (capped != velocity) _controller->SetVelocity(capped);
    if (_controller->groundedSensor->IsOverwrapping() || fsmOwner.StateTimeEllapsed() > settings->fallTimeout) {
        fsmOwner.ChangeState(StateID::Hit);
    }
}

void CharacterEnemyRakka::ExitFall() { damageOnTouch->GetObject().SetActive(false); }

void CharacterEnemyRakka::EnterHit() { PlayEnemySound(SoundIndex::SE_ENEMY_RAKKA_HIT); }

// The platform stays solid in this state, so the hero can still stand on the block until it
// despawns.
void CharacterEnemyRakka::ExecuteHit() {
    if (fsmOwner.StateTimeEllapsed() > settings->hitStateMinimumTime) fsmOwner.ChangeState(StateID::Despawn);
}

void CharacterEnemyRakka::EnterDespawn() {
    platformCollider->SetEnabled(false);
    // EnterRespawn left this true in the round before.
    animatorRakka->SetParameterIsRespawn(false);
    _controller->SetGravityScale(0);
    _controller->SetVelocity(Vector2::Zero);
    animatorRakka->TriggerDespawn();
}

void CharacterEnemyRakka::ExecuteDespawn() {
    // Zeroed again in each step, so that a push received meanwhile does not carry the block off.
    _controller->SetVelocity(Vector2::Zero);
    if (fsmOwner.StateTimeEllapsed() > settings->despawnStateMinimumTime) fsmOwner.ChangeState(StateID::Respawn);
}

void CharacterEnemyRakka::EnterRespawn() {
    // Leaving Despawn has just run TurnSolid, so the collider must be switched off again for the
    // time of the respawn.
    platformCollider->SetEnabled(false);
    animatorRakka->SetParameterIsRespawn(true);
    // Brings the animator up to date with the new bool before ExecuteRespawn asks whether the
    // spawn animation is playing.
    animatorRakka->UpdateAnimator();
    _controller->SetGravityScale(0);
    _controller->WarpPosition(initialPosition);
}

void CharacterEnemyRakka::ExecuteRespawn() {
    // Both the animation and the minimum time must be over. With a minimum of 1 second, a spawn of
    // 0.6 seconds waits until just past 1, and one of 1.5 seconds runs to its end.
    if (animatorRakka->IsPlayingSpawn()) return;
    if (fsmOwner.StateTimeEllapsed() > settings->respawnStateMinimumTime) fsmOwner.ChangeState(StateID::Idle);
}

void CharacterEnemyRakka::TurnSolid() { platformCollider->SetEnabled(true); }

// Idle and PreFall call this because a block without gravity can still be pushed. It acts only on
// a block that is both away from its start and moving.
void CharacterEnemyRakka::HandleIdlePosition() {
    const bool displaced = _controller->cachedRigidbody2D()->Position() != initialPosition;
    if (displaced && _controller->GetVelocity() != Vector2::Zero) _controller->MovePosition(initialPosition);
}

ENGINE_TYPE(CharacterEnemyRakkaSettings, Component) {
    type.FIELD(preAttackTime).FIELD(fallTimeout).FIELD(fallGravityScale).FIELD(fallMaxSpeed);
    type.FIELD(hitStateMinimumTime).FIELD(despawnStateMinimumTime).FIELD(respawnStateMinimumTime);
}

ENGINE_TYPE(CharacterAnimatorEnemyRakka, CharacterAnimatorBase) { type.FIELD(rakka); }

}  // namespace kelbot
