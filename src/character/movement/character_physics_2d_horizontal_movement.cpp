#include "character/movement/character_physics_2d_horizontal_movement.hpp"

#include "character/actor/character.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "core/framework/framework_helpers.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/particle_system.hpp"

namespace kelbot {

ENGINE_TYPE(CharacterPhysics2DHorizontalMovement, CharacterAbility) {
    type.FIELD(WalkSpeed).FIELD(MovementSpeedMultiplier).FIELD(autoFaceForward).FIELD(InstantAcceleration);
    type.FIELD(accelaration).FIELD(InputThreshold).FIELD(TouchTheGroundEffect).FIELD(TouchTheGroundSfx);
    type.READABLE(MovementSpeed).OPERATION(SetHorizontalMove).OPERATION(ResetHorizontalSpeed);
}

void CharacterPhysics2DHorizontalMovement::Initialization() {
    CharacterAbility::Initialization();
    MovementSpeedMultiplier = 1;
    movementForbidden = false;
    movementSpeed = WalkSpeed;
}

void CharacterPhysics2DHorizontalMovement::OnEnable() {
    CharacterAbility::OnEnable();
    if (_health) _health->OnRevive.Add(this, &CharacterPhysics2DHorizontalMovement::OnRevive);
}

void CharacterPhysics2DHorizontalMovement::OnDisable() {
    CharacterAbility::OnDisable();
    if (_health) _health->OnRevive.Remove(this, &CharacterPhysics2DHorizontalMovement::OnRevive);
}

void CharacterPhysics2DHorizontalMovement::HandleInput() {
    if (!KelbotInputManager::IsGateOpen() || (_health && _health->CurrentHealth <= 0)) {
        _horizontalMovement = 0;
        return;
    }
    const KelbotInputManager& input = *KelbotInputManager::RInstance();
    if (QFInput::StateOf(input.HorizontalRightButton) == QFInput::ButtonStates::ButtonPressed) {
        _horizontalMovement = 1;
    } else if (QFInput::StateOf(input.HorizontalLeftButton) == QFInput::ButtonStates::ButtonPressed) {
        _horizontalMovement = -1;
    } else {
        _horizontalMovement = _horizontalInput;
    }
}

void CharacterPhysics2DHorizontalMovement::HandleHorizontalMovement() {
    UpdateLoopSound();
    if (!AbilityPermitted || !_condition->Is(CharacterConditions::Normal)) return;

    CheckJustGotGrounded();
    if (movementForbidden) _horizontalMovement = 0;
    ApplyDeadZone();
    UpdateMovementState();
    if (InstantAcceleration && !IsStop()) _normalizedHorizontalSpeed = Math::Sign(_normalizedHorizontalSpeed);
    if (_horizontalMovement == 0) return;

    _horizontalMovementForce = HandleFriction(TargetSpeed());
    _controller->AddHorizontalVelocityTargetTo(_horizontalMovementForce, accelaration * Time::FixedDelta());
    if (!IsStop()) lastMovedRight = IsMovingRight();
}

void CharacterPhysics2DHorizontalMovement::UpdateLoopSound() {
    const bool walking = _movement->Is(MovementStates::Walking);
    if (!walking && _abilityInProgressSfx) StopAbilityUsedSfx();
    if (walking && !_abilityInProgressSfx) PlayAbilityUsedSfx();
}

void CharacterPhysics2DHorizontalMovement::CheckJustGotGrounded() {
    const VantorControllerState& state = _controller->State;
    if (state.JustGotGrounded || (state.IsGrounded() && _movement->Is(MovementStates::HitTheGround))) {
        _movement->ChangeState(MovementStates::Idle);
    }
    if (state.JustGotGrounded || (state.IsGrounded() && _movement->Is(MovementStates::Falling))) {
        _movement->ChangeState(MovementStates::HitTheGround);
        _controller->SlowFall(0);
        PlayTouchTheGroundSfx();
    }
}

void CharacterPhysics2DHorizontalMovement::ApplyDeadZone() {
    _normalizedHorizontalSpeed = std::abs(_horizontalMovement) > InputThreshold ? _horizontalMovement : 0;
    if (autoFaceForward && !IsStop() && IsMovingRight() != _character->IsFacingRight()) _character->Flip();
}

void CharacterPhysics2DHorizontalMovement::UpdateMovementState() {
    const bool grounded = _controller->State.IsGrounded();
    if (grounded && !IsStop() && _movement->Is(MovementStates::Idle)) {
        _movement->ChangeState(MovementStates::Walking);
        PlayAbilityStartSfx();
        PlayAbilityUsedSfx();
    }
    if (IsStop() && _movement->Is(MovementStates::Walking)) {
        _movement->ChangeState(MovementStates::Idle);
        PlayAbilityStopSfx();
    }
    if (!grounded && (_movement->Is(MovementStates::Walking) || _movement->Is(MovementStates::Idle))) {
        _movement->ChangeState(MovementStates::Falling);
    }
}

float CharacterPhysics2DHorizontalMovement::TargetSpeed() const {
    const VantorControllerParameters& parameters = _controller->Parameters();
    const float speed = _normalizedHorizontalSpeed * movementSpeed * parameters.SpeedFactor * MovementSpeedMultiplier;
    if (InstantAcceleration) return speed;
    const bool grounded = _controller->State.IsGrounded();
    return speed * Math::Clamp01(grounded ? parameters.SpeedAccelerationOnGround : parameters.SpeedAccelerationInAir);
}

void CharacterPhysics2DHorizontalMovement::InitializeAnimatorParameters() {
    RegisterAnimatorParameter("Speed", AnimatorParameterType::Float);
    RegisterAnimatorParameter("Walking", AnimatorParameterType::Bool);
}

void CharacterPhysics2DHorizontalMovement::UpdateAnimator() {
    if (!_animator) return;
    const std::vector<std::string>& known = _character->_animatorParameters;
    QFAnimator::UpdateAnimatorFloat(*_animator, "Speed", std::abs(_normalizedHorizontalSpeed), known);
    QFAnimator::UpdateAnimatorBool(*_animator, "Walking", _movement->Is(MovementStates::Walking), known);
}

}  // namespace kelbot
