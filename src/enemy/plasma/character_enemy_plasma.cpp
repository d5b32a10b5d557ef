/*
 * Flies an enemy by a state machine that patrols a rectangle, chases a remembered place, lies
 * stunned after a hit and waits out an animation before it patrols again. EarlyProcessAbility
 * notes where and when the hero was last sensed, and the states read only that note, so a chase
 * ends by the age of the sighting. The states steer through the input, speed and acceleration of
 * the same flight component, and each must leave or restore values that the next can fly with. The
 * animator class reads the state back from the enemy.
 */
#include "enemy/plasma/character_enemy_plasma.hpp"

#include "character/animation/animator_helpers.hpp"
#include "character/filters/filters.hpp"
#include "character/movement/character_physics_2d_fly.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/hero/character_dodaz.hpp"
#include "util/maths/rect_util.hpp"

namespace kelbot {
namespace {

/// The input along one axis: it turns round beyond either edge.
float Bounce(float input, float anchor) { return anchor < 0 ? 1 : anchor > 1 ? -1 : input; }

}  // namespace

ENGINE_ENUM(CharacterEnemyPlasma::StateID, Normal, Stalker, Stun, Attention);

ENGINE_TYPE(CharacterEnemyPlasma, CharacterEnemy) {
    type.FIELD(settings).FIELD(plasmaAnimator).FIELD(fly).FIELD(playerSensor).FIELD(attackSensor).FIELD(eyeController);
    type.FIELD(damagableCollider).FIELD(damageOnTouchCollider).FIELD(moveInput).READABLE(State);
}

void CharacterEnemyPlasma::Initialization() {
    using Self = CharacterEnemyPlasma;
    using StateMachineOwnerUtil::AddState;
    CharacterEnemy::Initialization();
    // Taken at the start, so the patrol rectangle stays put however far a chase carries the enemy.
    initialMatrix = GetTransform().LocalToWorld();
    fsmOwner.Clear();
    AddState(fsmOwner, StateID::Normal, this, &Self::EnterNormal, &Self::ExecuteNormal, nullptr);
    AddState(fsmOwner, StateID::Stalker, this, &Self::EnterStalker, &Self::ExecuteStalker, nullptr);
    AddState(fsmOwner, StateID::Stun, this, &Self::EnterStun, &Self::ExecuteStun, &Self::ExitStun);
    AddState(fsmOwner, StateID::Attention, this, nullptr, &Self::ExecuteAttention, nullptr);
    fsmOwner.Start(StateID::Normal, true);
}

void CharacterEnemyPlasma::EarlyProcessAbility() {
    CharacterDodaz* dodaz = nullptr;
    // With no hero in the sensor the old sighting stays and simply ages, which is what ends a
    // chase in time.
    if (!Physics2DSensorUtil::TryGetDodazIfOverwrapping(*playerSensor, dodaz)) return;
    lastPlayerFoundPosition = dodaz->GetCenterWorldPosition();
    eyeController->lookAt->SetPosition(lastPlayerFoundPosition);
    lastPlayerFoundTime = Time::Fixed();
}

void CharacterEnemyPlasma::ApplySettings(const CharacterEnemyPlasmaSettings& newSettings) {
    // The radii serve as scales, so they are true distances only for a sensor shape of radius one
    // under an unscaled parent.
    playerSensor->GetTransform().SetLocalScale(Vector3::One * newSettings.playerSensorRadius);
    attackSensor->GetTransform().SetLocalScale(Vector3::One * newSettings.attackSensorRadius);
}

void CharacterEnemyPlasma::OnHit() {
    PlayEnemySound(SoundIndex::SE_ENEMY_PLAZMA_HIT);
    fsmOwner.ChangeState(StateID::Stun);
}

void CharacterEnemyPlasma::EnterNormal() {
    SetFlight(settings->normalSpeed, settings->normalAcceraration);
    moveInput = Vector2::One;
    eyeController->isIdle = true;
}

void CharacterEnemyPlasma::ExecuteNormal() {
    fly->SetInput(moveInput);
    const Vector2 position = initialMatrix.Inverse().MultiplyPoint(GetTransform().Position());
    // The anchor runs from 0 at one edge to 1 at the other and is not clamped, so a value outside
    // that range tells which edge was passed. In an area from x -2 to 2, position 2.2 gives 1.05
    // and turns the input to -1; back at 1.9 the anchor is 0.975 and the input stays -1.
    const Vector2 anchor = RectUtil::PositionToAnchorUncamped(settings->activeAreaOnStart, position);
    moveInput = {Bounce(moveInput.x, anchor.x), Bounce(moveInput.y, anchor.y)};
    // Before the first sighting the age is infinite, so no chase can start. This test and the one
    // in ExecuteStalker are both strict, so no single age satisfies both.
    if (TimeSinceSighting() < settings->stalkerTimeout) fsmOwner.ChangeState(StateID::Stalker);
}

void CharacterEnemyPlasma::EnterStalker() {
    SetFlight(settings->stalkerSpeed, settings->stalkerAcceraration);
    plasmaAnimator->TriggerAttention();
    eyeController->isIdle = false;
    PlayEnemySound(SoundIndex::SE_ENEMY_ALERT);
}

void CharacterEnemyPlasma::ExecuteStalker() {
    // It hangs still until the attention animation has ended, and only then flies.
    if (plasmaAnimator->IsPlayingAttention()) return Halt();
    // Halt leaves the acceleration infinite, so the chase's own value must be put back before it
    // moves.
    fly->acceration = Vector2::One * settings->stalkerAcceraration;
    if (settings->stalkerTimeout < TimeSinceSighting()) fsmOwner.ChangeState(StateID::Normal);

    // Also in the step that ends the chase, so the patrol sets off the way the chase went.
    moveInput = (lastPlayerFoundPosition - fly->cachedRigidbody2D()->Position()).Normalized();
    fly->SetInput(moveInput);
    if (attackSensor->IsOverwrapping()) plasmaAnimator->TriggerAttack();
}

void CharacterEnemyPlasma::EnterStun() {
    timeStateEnter = Time::Fixed();
    moveInput = Vector2::Zero;
    // ExecuteStun sends no input, so the zero must be sent here.
    fly->SetInput(moveInput);
    damagableCollider->SetEnabled(false);
    damageOnTouchCollider->SetEnabled(settings->damageOnTouchWhileStun);
}

void CharacterEnemyPlasma::ExecuteStun() {
    if (Time::Fixed() - timeStateEnter <= settings->stunTime) return;
    // Makes the sighting infinitely old, so the patrol that follows needs a fresh one before it
    // chases again.
    lastPlayerFoundTime = -Math::Infinity;
    fsmOwner.ChangeState(StateID::Attention);
}

// Undoes what EnterStun did to the colliders, whichever state comes next, and refills the health
// that the hit took.
void CharacterEnemyPlasma::ExitStun() {
    damagableCollider->SetEnabled(true);
    damageOnTouchCollider->SetEnabled(true);
    _health->ResetHealthToMaxHealth();
    _condition->ChangeState(CharacterConditions::Normal);
}

// This state has no enter function and triggers nothing itself: if the attention animation is not
// playing, it passes straight on to the patrol.
void CharacterEnemyPlasma::ExecuteAttention() {
    if (plasmaAnimator->IsPlayingAttention()) {
        Halt();
    } else {
        fsmOwner.ChangeState(StateID::Normal);
    }
}

void CharacterEnemyPlasma::SetFlight(float speed, float acceleration) {
    fly->speed = Vector2::One * speed;
    fly->acceration = Vector2::One * acceleration;
}

// Infinite acceleration lets the zero input take hold at once instead of braking slowly. Whatever
// flies next has to set a finite one, as SetFlight does.
void CharacterEnemyPlasma::Halt() {
    fly->acceration = {Math::Infinity, Math::Infinity};
    fly->SetInput(Vector2::Zero);
}

ENGINE_TYPE(CharacterEnemyPlasmaSettings, Component) {
    type.FIELD(plasma).FIELD(activeAreaOnStart).FIELD(playerSensorRadius).FIELD(attackSensorRadius);
    type.FIELD(normalSpeed).FIELD(normalAcceraration).FIELD(stalkerSpeed).FIELD(stalkerAcceraration);
    type.FIELD(stalkerTimeout).FIELD(stunTime).FIELD(damageOnTouchWhileStun);
}

ENGINE_TYPE(CharacterAnimatorEnemyPlasma, CharacterAnimatorBase) { type.FIELD(plasma); }

// Normal and Attention both show here as neither stunned nor stalking.
void CharacterAnimatorEnemyPlasma::LateProcessAbility() {
    SetParameterIsStun(plasma->IsStun());
    SetParameterIsStalking(plasma->IsStalking());
}

}  // namespace kelbot
