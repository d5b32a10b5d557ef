/*
 * Links a jumping enemy to its behaviour graph through the blackboard. In each fixed step it looks
 * for the player, publishes the sighting, then reads back the facing that the graph wants and
 * hands it to the animator. A jump has a preparation that only animates and a launch that also
 * starts the movement and the sound, and callers can ask whether either is playing.
 */
#include "enemy/bane/character_enemy_bane.hpp"

#include "behaviour/support/blackboard_util.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "enemy/base/enemy_sounds.hpp"
#include "util/components/animator_util.hpp"
#include "util/maths/bool_util.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterEnemyBane, CharacterEnemyAbility) {
    type.FIELD(settings).FIELD(vantorControllerPhysics2D).FIELD(horizontalMovement).FIELD(jump).FIELD(baneAnimator);
    // The macro names only the ability as base, so the fields of the sighting and the damage flash
    // are added by these two calls.
    DescribeSighting(type);
    DescribeDamageFlash(type);
}

void CharacterEnemyBane::Initialization() {
    CharacterEnemyAbility::Initialization();
    // Gives the last known place of the player a real position, the enemy's own, before there has
    // been any sighting.
    positionLastPlayerFound = GetTransform().Position();
    if (Blackboard* blackboard = enemy->GraphBlackboard()) settings->SyncBlackboardSettings(*blackboard);
    InitializeDamageFlash(*this, *_health);
}

void CharacterEnemyBane::EarlyFixedProcessAbility() {
    Blackboard* blackboard = enemy->GraphBlackboard();
    LookForHero(GetTransform().Position());
    // Follows the search so that this step's result is published. It comes before the null test,
    // so it also has to accept a missing blackboard.
    PublishSighting(blackboard, FirstWrite::NextStep);
    if (!blackboard) return;
    // Any facing other than `Right` counts as left; there is no neutral value.
    const bool wantsRight = blackboard->GetValue<Face>("WantToFace") == Face::Right;
    baneAnimator->SetParameterMoveX(BoolUtil::ToFloatMinus1Plus1(wantsRight));
}

void CharacterEnemyBane::TriggerJumpPrepare() { baneAnimator->TriggerJumpPre(); }

void CharacterEnemyBane::TriggerJumpIn() {
    // The animator enters the launch state before the body starts to move, so a query made during
    // the jump start already finds it.
    baneAnimator->TriggerJumpIn();
    jump->JumpStart();
    KelbotSoundManager::Instance()->Play3DSE(SoundIndex::SE_ENEMY_JUMP, &GetObject());
}

bool CharacterEnemyBane::IsPlayingJumpPrepare() { return baneAnimator->IsPlayingJumpPre(); }

bool CharacterEnemyBane::IsPlayingJumpIn() { return baneAnimator->IsPlayingJumpIn(); }

void CharacterEnemyBane::OnHit() {
    PlayHitSoundIfAlive(*_health);
    CharacterEnemyAbility::OnHit();
}

void CharacterEnemyBane::OnDeath() {
    PlayEnemySound(SoundIndex::SE_ENEMY_DEATH);
    CharacterEnemyAbility::OnDeath();
}

void CharacterEnemyBaneSettings::Bindings::Describe(Type<Bindings>& type) {
    type.FIELD(health).FIELD(jump).FIELD(horizontalMovement).FIELD(bane).FIELD(vantorController);
}

ENGINE_TYPE(CharacterEnemyBaneSettings, Component) {
    type.FIELD(health).FIELD(targetJumpHeight).FIELD(adjustedJumpVerticalHeight).FIELD(targetHorizontalJumpDistance);
    type.FIELD(adjustedHorizontalMovementWalkSpeed).FIELD(jumpInterval).FIELD(stalkingTimeout).FIELD(bindings);
}

void CharacterEnemyBaneSettings::SyncBlackboardSettings(Blackboard& blackboard) const {
    // Variables are found by their text, so these names must match the ones that the graph reads.
    BlackboardUtil::SetOrAddVariable(blackboard, "JumpInterval", jumpInterval);
    BlackboardUtil::SetOrAddVariable(blackboard, "StalkingTimeout", stalkingTimeout);
}

ENGINE_TYPE(CharacterAnimatorEnemyBane, WalkingEnemyAnimator) { type.FIELD(bane).OPERATION(PlayJump); }

void CharacterAnimatorEnemyBane::LateProcessAbility() {
    // Goes through `bane` to its movement and controller, so all three references must be set
    // before this runs.
    SetMovementParameters(bane->horizontalMovement->HorizontalMovementForce(), *bane->vantorControllerPhysics2D);
}

void CharacterAnimatorEnemyBane::TriggerJumpPre() {
    animator->SetTrigger(ParameterHash::JUMP_PRE);
    // Without this update a caller that asks `IsPlayingJumpPre` straight afterwards could still
    // see the earlier state and take the preparation for finished.
    UpdateAnimator();
}

void CharacterAnimatorEnemyBane::TriggerJumpIn() {
    animator->SetTrigger(ParameterHash::JUMP_IN);
    UpdateAnimator();
}

bool CharacterAnimatorEnemyBane::IsPlayingJumpPre() const {
    // The preparation counts as playing only until its normalized time reaches 1, the end of one
    // run. An animator that then rests in this state reports false, so a caller waiting for the
    // end can go on to the launch.
    return AnimatorUtil::IsPlayingAndNotPassedNormalizedTime(*animator, 1, StateHash::JUMP_PRE, BASE_LAYER_INDEX);
}

}  // namespace kelbot
