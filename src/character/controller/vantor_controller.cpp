/*
 * Registers the fields of a movement controller's parameters and state, and holds the two ways to
 * reset it. Reset clears the findings of one step, while Initialization starts from a blank state
 * and sets up the collision mask. It saves PlatformMask before CollisionsOn widens it, so that
 * CollisionsOn can rebuild the mask after CollisionsOff has emptied it.
 */
#include "character/controller/vantor_controller.hpp"

namespace kelbot {

ENGINE_TYPE(VantorControllerParameters) {
    type.FIELD(Gravity).FIELD(FallMultiplier).FIELD(AscentMultiplier).FIELD(MaxVelocity);
    type.FIELD(SpeedAccelerationOnGround).FIELD(SpeedAccelerationInAir).FIELD(SpeedFactor);
    type.FIELD(MaximumSlopeAngle).FIELD(SlopeAngleSpeedFactor).FIELD(Physics2DInteraction).FIELD(Physics2DPushForce);
    type.FIELD(DrawRaycastsGizmos).FIELD(DisplayWarnings);
}

ENGINE_TYPE(VantorControllerState) {
    type.FIELD(IsCollidingRight).FIELD(IsCollidingLeft).FIELD(IsCollidingAbove).FIELD(IsCollidingBelow);
    type.FIELD(IsFalling).FIELD(IsJumping).FIELD(WasGroundedLastFrame).FIELD(JustGotGrounded).READABLE(IsGrounded);
}

ENGINE_TYPE(VantorController, Component) {
    type.FIELD(DefaultParameters).FIELD(PlatformMask).FIELD(MovingPlatformMask).FIELD(OneWayPlatformMask);
    type.FIELD(MovingOneWayPlatformMask).FIELD(MidHeightOneWayPlatformMask).READABLE(State);
}

void VantorControllerState::Reset() {
    IsCollidingRight = false;
    IsCollidingLeft = false;
    IsCollidingAbove = false;
    DistanceToLeftCollider = -1;
    DistanceToRightCollider = -1;
    LateralSlopeAngle = 0;
    SlopeAngleOK = false;
    IsFalling = true;
    IsJumping = false;
    // The physics controller's SetStates only ever raises this flag, so clearing it here is what
    // limits a landing to one step.
    JustGotGrounded = false;
}

void VantorController::Initialization() {
    State = {};
    _platformMaskSave = PlatformMask;
    CollisionsOn();
    CurrentWallCollider = nullptr;
    // Still needed after the blank state above, whose defaults differ: it makes IsFalling true and
    // both distances -1.
    State.Reset();
}

void VantorController::CollisionsOn() {
    PlatformMask = _platformMaskSave | MovingPlatformMask | OneWayPlatformMask | MovingOneWayPlatformMask |
                   MidHeightOneWayPlatformMask;
}

}  // namespace kelbot
