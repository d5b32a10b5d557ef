/*
 * Writes the movement and grounded parameters that characters share into the animator, addressing
 * them by precomputed hash; the animator reference must be assigned before a setter is called.
 */
#include "character/animation/character_animator_base.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterAnimatorBase, CharacterAbility) {
    type.FIELD(animator).OPERATION(EnableAnimator).OPERATION(DisableAnimator);
}

void CharacterAnimatorBase::SetParameterMoveX(float moveX) { animator->SetFloat(ParameterHash::SPEED_X, moveX); }
void CharacterAnimatorBase::SetParameterMoveY(float moveY) { animator->SetFloat(ParameterHash::SPEED_Y, moveY); }

void CharacterAnimatorBase::SetParameterIsGrounded(bool isGrounded) {
    animator->SetBool(ParameterHash::IS_GROUNDED, isGrounded);
}

}  // namespace kelbot
