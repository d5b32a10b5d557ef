/*
 * Exposes the walkers' animation calls as operations and feeds the movement parameters, taking the
 * sideways value from the caller and the rest from the controller.
 */
#include "enemy/base/walking_enemy_animator.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(WalkingEnemyAnimator, CharacterAnimatorBase) {
    type.OPERATION(PlayWait).OPERATION(PlayTurn).OPERATION(PlayDamage).OPERATION(TriggerDamage);
}

void WalkingEnemyAnimator::SetMovementParameters(float moveX, const VantorControllerPhysics2D& controller) {
    SetParameterMoveX(moveX);
    SetParameterMoveY(controller.GetVelocity().y);
    SetParameterIsGrounded(controller.State.IsGrounded());
}

}  // namespace kelbot
