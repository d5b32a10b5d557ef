/*
 * Makes the character jump on a button press or a direct call, both of which end in JumpStart.
 * That tests the conditions, spends one jump, and sets the state and the take-off speed. The fixed
 * pass refills the count on the ground and tells the controller whether a jump is under way.
 * Initialization has to run first, since it sets the count and remembers the value that a reset
 * returns to.
 */
#include "character/movement/character_phisics_2d_jump.hpp"

#include "character/actor/character.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/movement/character_button_activation.hpp"
#include "character/movement/character_jump.hpp"
#include "core/events/framework_events.hpp"
#include "core/framework/framework_helpers.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterPhisics2DJump::JumpBehavior, CanJumpOnGround, CanJumpAnywhere, CantJump,
            CanJumpAnywhereAnyNumberOfTimes);

ENGINE_TYPE(CharacterPhisics2DJump, CharacterAbility) {
    type.FIELD(JumpHeight).FIELD(NumberOfJumps).FIELD(JumpRestrictions).FIELD(JumpTimeWindow);
    type.FIELD(ResetCameraOffsetOnJump).FIELD(JumpIsProportionalToThePressTime).FIELD(JumpMinimumAirTime);
    type.FIELD(JumpReleaseForceFactor).FIELD(OneWayPlatformsJumpCollisionOffDuration);
    type.FIELD(MovingPlatformsJumpCollisionOffDuration).FIELD(minimumReGroundedTime).READABLE(NumberOfJumpsLeft);
    type.READABLE(JumpHappenedThisFrame).OPERATION(JumpStart).OPERATION(TryJump).OPERATION(JumpStop);
}

void CharacterPhisics2DJump::Initialization() {
    CharacterAbility::Initialization();
    ResetNumberOfJumps();
    _characterButtonActivation = GetComponent<CharacterButtonActivation>();
    canJumpStop = true;
    // Kept apart because NumberOfJumps can be changed during play; Reset goes back to this.
    _initialNumberOfJumps = NumberOfJumps;
}

void CharacterPhisics2DJump::HandleInput() {
    // While the gate is closed neither a press nor a release gets through.
    if (!KelbotInputManager::IsGateOpen()) return;
    using QFInput::ButtonStates;
    if (QFInput::StateOf(_inputManager->JumpButton) == ButtonStates::ButtonDown) JumpStart();
    if (QFInput::StateOf(_inputManager->JumpButton) == ButtonStates::ButtonUp) JumpStop();
}

bool CharacterPhisics2DJump::IsInJumpState() const {
    return _movement->Is(MovementStates::Jumping) || _movement->Is(MovementStates::DoubleJumping) ||
           _movement->Is(MovementStates::WallJumping);
}

bool CharacterPhisics2DJump::IsOnOneWayPlatform() const {
    const LayerMask oneWay = _controller->OneWayPlatformMask | _controller->MovingOneWayPlatformMask;
    return _controller->StandingOn && oneWay.Contains(_controller->StandingOn->Layer());
}

// With a window of 0.1 and the last ground contact at 5.0, a jump at 5.08 is in time and one at
// 5.12 is late. Jump states are ruled out, so the moments after a take-off do not count as having
// just left the ground.
bool CharacterPhisics2DJump::EvaluateJumpTimeWindow() const {
    return !IsInJumpState() && JumpTimeWindow >= Time::Now() - _lastTimeGrounded;
}

bool CharacterPhisics2DJump::JumpAuthorized() const {
    if (EvaluateJumpTimeWindow()) return true;
    switch (JumpRestrictions) {
        case JumpBehavior::CanJumpAnywhere:
        case JumpBehavior::CanJumpAnywhereAnyNumberOfTimes: return true;
        // With three jumps allowed, all three left means the first is still to come and needs the
        // ground; two left allows one in the air.
        case JumpBehavior::CanJumpOnGround: return _controller->State.IsGrounded() || NumberOfJumpsLeft < NumberOfJumps;
        default: return false;
    }
}

bool CharacterPhisics2DJump::EvaluateJumpConditions() const {
    const bool onOneWay = IsOnOneWayPlatform();
    if (!AbilityPermitted || !JumpAuthorized()) return false;
    // A character with a reduced collider needs room to grow back, because JumpStart restores the
    // size. A one-way platform lifts this test and the one for a ceiling.
    if (!onOneWay && !_controller->CanGoBackToOriginalSize()) return false;
    if (!_condition->Is(CharacterConditions::Normal) && !_condition->Is(CharacterConditions::ControlledMovement)) {
        return false;
    }
    if (_controller->State.IsCollidingAbove && !onOneWay) return false;
    if (_characterButtonActivation && _characterButtonActivation->PreventsJump()) return false;

    if (NumberOfJumpsLeft > 0) return true;
    // On the ground with none left, the count has not been refilled yet, so the jump is refused
    // until the fixed pass does so.
    if (_controller->State.IsGrounded()) return false;
    return EvaluateJumpTimeWindow() || JumpRestrictions == JumpBehavior::CanJumpAnywhereAnyNumberOfTimes;
}

void CharacterPhisics2DJump::JumpStart() {
    if (!EvaluateJumpConditions()) return;

    _controller->ResetColliderSize();
    _movement->ChangeState(MovementStates::Jumping);
    QFCharacterEvent::Trigger(_character, QFCharacterEventTypes::Jump);
    PlayAbilityStartSfx();

    // Compared before the count goes down: at 3 of 3 this is a first jump, at 2 of 3 a further
    // one. The other order would mark the first as double.
    if (NumberOfJumpsLeft != NumberOfJumps) _doubleJumping = true;
    // With unlimited air jumps this can go below zero; the next refill sets it right.
    --NumberOfJumpsLeft;

    // A jump also ends controlled movement, and turns gravity and collisions back on in case the
    // state before it had them off.
    _condition->ChangeState(CharacterConditions::Normal);
    _controller->GravityActive(true);
    _controller->CollisionsOn();
    SetJumpFlags();
    canJumpStop = true;

    _controller->SetVerticalVelocity(CharacterJump::TakeOffSpeed(JumpHeight, _controller->Parameters().Gravity));
    jumpHappenedThisFrame = true;
    _lastJumpHappenedFixedTime = Time::Fixed();
    // Called last, so listeners find the speed, the count and the flags of the new jump in place.
    onJumpHappened();
}

// The press time also starts the minimumReGroundedTime delay, so calling this puts off the next
// refill.
void CharacterPhisics2DJump::SetJumpFlags() {
    _jumpButtonPressTime = Time::Fixed();
    _jumpButtonPressed = true;
    _jumpButtonReleased = false;
}

// Records the release and leaves the speed as it is. It does nothing while canJumpStop is false.
void CharacterPhisics2DJump::JumpStop() {
    if (!canJumpStop) return;
    _jumpButtonPressed = false;
    _jumpButtonReleased = true;
}

void CharacterPhisics2DJump::FixedProcessAbility() {
    // Cleared before the permission test, or the flag would stay set when the ability is forbidden
    // right after a jump.
    jumpHappenedThisFrame = false;
    if (!AbilityPermitted) return;

    if (_controller->State.IsGrounded()) {
        // After a jump at 10.0 with a delay of 0.2, a ground contact at 10.1 refills nothing and
        // one at 10.25 refills all jumps.
        if (Time::Fixed() - _jumpButtonPressTime >= minimumReGroundedTime) {
            _doubleJumping = false;
            NumberOfJumpsLeft = NumberOfJumps;
        }
        _lastTimeGrounded = Time::Now();
    }
    UpdateController();
}

// Derived anew from the movement state, so the controller's flag also falls when something else
// ends the jump.
void CharacterPhisics2DJump::UpdateController() { _controller->State.IsJumping = IsInJumpState(); }

void CharacterPhisics2DJump::Reset() {
    // Before its start the ability has no initial count to go back to.
    if (!AbilityInitialized()) return;
    NumberOfJumps = _initialNumberOfJumps;
    NumberOfJumpsLeft = _initialNumberOfJumps;
}

void CharacterPhisics2DJump::InitializeAnimatorParameters() {
    // UpdateAnimator uses these same names, so change them in both places.
    for (const char* name : {"Jumping", "DoubleJumping", "HitTheGround"}) {
        RegisterAnimatorParameter(name, AnimatorParameterType::Bool);
    }
}

void CharacterPhisics2DJump::UpdateAnimator() {
    if (!_animator) return;
    const std::vector<std::string>& known = _character->_animatorParameters;
    QFAnimator::UpdateAnimatorBool(*_animator, "Jumping", _movement->Is(MovementStates::Jumping), known);
    // Taken from the flag and not the movement state, because JumpStart enters Jumping for further
    // jumps too.
    QFAnimator::UpdateAnimatorBool(*_animator, "DoubleJumping", _doubleJumping, known);
    QFAnimator::UpdateAnimatorBool(*_animator, "HitTheGround", _controller->State.JustGotGrounded, known);
}

}  // namespace kelbot
