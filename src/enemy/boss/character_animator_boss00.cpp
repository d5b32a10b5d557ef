/*
 * Turns the boss's requests into animator triggers and plays, and answers which motion is running.
 * The boss's routines wait in loops for as long as a motion is playing, so a motion must already
 * count as playing when its loop first asks. Some triggers therefore update the animator at once,
 * and the appearance uses a flag that holds until the end of the fixed step.
 */
#include "enemy/boss/character_animator_boss00.hpp"

#include "core/sound/kelbot_sound_manager.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "util/components/animator_util.hpp"

namespace kelbot {
namespace {

using StateHash = CharacterAnimatorBase::StateHash;

int TurnState(Face face) { return face == Face::Right ? StateHash::TURN_RIGHT : StateHash::TURN_LEFT; }
int FaceState(Face face) { return face == Face::Right ? StateHash::FACE_RIGHT : StateHash::FACE_LEFT; }

}  // namespace

ENGINE_TYPE(CharacterAnimatorBoss00, CharacterAnimatorBase) { type.FIELD(boss); }
ENGINE_TYPE(CharacterAnimatorBoss00Event, Component) { type.FIELD(onAttackFire).OPERATION(OnAttack); }

void CharacterAnimatorBoss00::LateFixedProcessAbility() {
    CharacterAnimatorBase::LateFixedProcessAbility();
    // Cleared after the base's late step; from here on IsPlayingAppeare relies on the animator
    // alone.
    justTriggeredAppeare = false;
}

void CharacterAnimatorBoss00::TriggerNow(AnimatorName trigger) {
    animator->SetTrigger(trigger);
    // Without this update the old state would still be current, and a caller looping while the new
    // motion plays would leave its loop at once.
    UpdateAnimator();
}

bool CharacterAnimatorBoss00::IsPlaying(AnimatorName state, int layer) const {
    return AnimatorUtil::IsPlayingCurrentState(*animator, state, layer);
}

bool CharacterAnimatorBoss00::IsPlayingWait() const {
    // The next state counts too, so a boss blending into the wait is already waiting.
    return AnimatorUtil::IsPlayingCurrentOrNextState(*animator, StateHash::WAIT, BASE_LAYER_INDEX);
}

void CharacterAnimatorBoss00::TriggerPreJump() {
    TriggerNow(ParameterHash::JUMP_PRE);
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_BOSS_JUMP);
}

void CharacterAnimatorBoss00::TriggerPostJump() {
    TriggerNow(ParameterHash::JUMP_POST);
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_BOSS_LANDING);
}

void CharacterAnimatorBoss00::PlayTurn(Face faceTo) { animator->Play(TurnState(faceTo), FACE_LAYER_INDEX); }
// Enters the facing state directly, so no turn motion plays and IsTurningTo has nothing to wait
// for.
void CharacterAnimatorBoss00::PlayTurnImmediate(Face faceTo) { animator->Play(FaceState(faceTo), FACE_LAYER_INDEX); }
bool CharacterAnimatorBoss00::IsTurningTo(Face faceTo) const { return IsPlaying(TurnState(faceTo), FACE_LAYER_INDEX); }
bool CharacterAnimatorBoss00::IsFacingTo(Face faceTo) const { return IsPlaying(FaceState(faceTo), FACE_LAYER_INDEX); }

void CharacterAnimatorBoss00::TriggerDeath() {
    // The trigger is used up by the transition that takes it, while the bool stays set.
    animator->SetBool("DeathFlag", true);
    animator->SetTrigger(ParameterHash::DEATH);
}

void CharacterAnimatorBoss00::SetTriggerAppeare() {
    animator->SetTrigger(ParameterHash::APPEARE);
    justTriggeredAppeare = true;
}

bool CharacterAnimatorBoss00::IsPlayingAppeare() const {
    return justTriggeredAppeare ||
           AnimatorUtil::IsPlayingCurrentOrNextStateAny(*animator, AppeareKindStateHashes, BASE_LAYER_INDEX);
}

}  // namespace kelbot
