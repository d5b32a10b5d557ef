/*
 * Jumps whenever the ability is permitted, with no test for ground and no count of jumps.
 */
#include "character/movement/character_jump.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterJump, CharacterAbility) { type.FIELD(JumpHeight).OPERATION(JumpStart); }

void CharacterJump::JumpStart() {
    if (!AbilityPermitted) return;
    _movement->ChangeState(MovementStates::Jumping);
    PlayAbilityStartSfx();
    // Height 3.025 under gravity of -20 gives the root of 121, a speed of 11.
    _controller->SetVerticalVelocity(TakeOffSpeed(JumpHeight, _controller->Parameters().Gravity));
}

}  // namespace kelbot
