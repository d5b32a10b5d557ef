/*
 * Feeds the robot's animator once per late step from his movement, ground contact, ball state and
 * whether he is carried, and starts or queries single states on request. Turning and facing are
 * read from the face layer.
 */
#include "player/robot/character_animator_kelbot.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"

namespace kelbot {
namespace {

constexpr auto LIFT = Animator::Hash("Lift");
constexpr auto LIFT_FACE_X = Animator::Hash("LiftFaceX");
constexpr auto IS_BALL = Animator::Hash("IsBall");

auto TurnState(Face faceTo) {
    using States = CharacterAnimatorBase::StateHash;
    return faceTo == Face::Right ? States::TURN_RIGHT : States::TURN_LEFT;
}

}  // namespace

ENGINE_TYPE(CharacterAnimatorKelbot, CharacterAnimatorBase) { type.FIELD(kelbot); }

void CharacterAnimatorKelbot::PlayMoveHorizontal(float moveX) {
    SetParameterMoveX(moveX);
    // Zero counts as a move to the left.
    animator->Play(moveX > 0 ? StateHash::MOVE_RIGHT : StateHash::MOVE_LEFT);
}

void CharacterAnimatorKelbot::PlayTurn(Face faceTo) { animator->Play(TurnState(faceTo)); }

bool CharacterAnimatorKelbot::IsTurningTo(Face faceTo) const {
    return animator->CurrentState(FACE_LAYER_INDEX).IsName(TurnState(faceTo));
}

bool CharacterAnimatorKelbot::IsFacingTo(Face faceTo) const {
    const auto state = faceTo == Face::Right ? StateHash::FACE_RIGHT : StateHash::FACE_LEFT;
    return animator->CurrentState(FACE_LAYER_INDEX).IsName(state);
}

void CharacterAnimatorKelbot::LateProcessAbility() {
    const bool lifted = kelbot->PickableIsLifted();
    // A carried robot does not walk by himself: his own move value is held at 0, and the carrier's
    // movement goes into LiftFaceX instead. Without a carrier that parameter is 0.
    const CharacterDodaz* carrier = lifted ? kelbot->GetOwner() : nullptr;
    SetParameterMoveX(lifted ? 0 : kelbot->horizontalMovement->HorizontalMovementForce());
    animator->SetFloat(LIFT_FACE_X, carrier ? carrier->GetHorizontalMovementForce() : 0);
    SetParameterMoveY(0);
    SetParameterIsGrounded(_controller->State.IsGrounded());
    animator->SetFloat(LIFT, lifted ? 1.f : 0.f);
    // Any morph state other than walker counts as a ball.
    animator->SetBool(IS_BALL, !kelbot->morphBall->IsStateWalker());
}

}  // namespace kelbot
