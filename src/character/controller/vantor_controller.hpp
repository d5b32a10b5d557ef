#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// How a character moves. The rigid-body controller's abilities read `Gravity` and the three speed factors.
struct VantorControllerParameters {
    static void Describe(Type<VantorControllerParameters>& type);

    /// Only sets a jump's take-off speed, so it must equal the gravity that the body really has.
    float Gravity = -30;
    float FallMultiplier = 1;
    float AscentMultiplier = 1;
    Vector2 MaxVelocity;
    /// These two scale the walk's target speed, and count as 1 from there up.
    float SpeedAccelerationOnGround = 1;
    float SpeedAccelerationInAir = 1;
    float SpeedFactor = 1;
    float MaximumSlopeAngle = 0;
    Curve SlopeAngleSpeedFactor;
    bool Physics2DInteraction = false;
    float Physics2DPushForce = 0;
    bool DrawRaycastsGizmos = false;
    bool DisplayWarnings = false;
};

/// What a controller found out in the current fixed step.
struct VantorControllerState {
    static void Describe(Type<VantorControllerState>& type);

    bool IsGrounded() const { return IsCollidingBelow; }
    bool HasCollisions() const { return IsCollidingRight || IsCollidingLeft || IsCollidingAbove || IsCollidingBelow; }
    /// Keeps what is known about the ground and about the previous step.
    void Reset();

    bool IsCollidingRight = false;
    bool IsCollidingLeft = false;
    /// There is no ceiling sensor: always false.
    bool IsCollidingAbove = false;
    bool IsCollidingBelow = false;
    float DistanceToLeftCollider = 0;
    float DistanceToRightCollider = 0;
    float LateralSlopeAngle = 0;
    float BelowSlopeAngle = 0;
    bool SlopeAngleOK = false;
    bool OnAMovingPlatform = false;
    /// Not rising, so true at rest too.
    bool IsFalling = false;
    bool IsJumping = false;
    bool WasGroundedLastFrame = false;
    bool WasTouchingTheCeilingLastFrame = false;
    bool JustGotGrounded = false;
    bool ColliderResized = false;
};

/// The base of a movement controller: its state, its parameters and the ways to set its velocity.
class VantorController : public Component {
public:
    static void Describe(Type<VantorController>& type);

    const VantorControllerParameters& Parameters() const {
        return _overrideParameters ? *_overrideParameters : DefaultParameters;
    }
    void OverrideParameters(VantorControllerParameters parameters) { _overrideParameters = std::move(parameters); }
    virtual void ResetParameters() { _overrideParameters.reset(); }

    virtual void Initialization();

    virtual void AddVelocity(Vector2 velocity) = 0;
    virtual void AddHorizontalVelocity(float x) = 0;
    virtual void AddVerticalVelocity(float y) = 0;
    virtual void SetVelocity(Vector2 velocity) = 0;
    virtual void SetHorizontalVelocity(float x) = 0;
    virtual void SetVerticalVelocity(float y) = 0;

    // Bookkeeping only: none of these changes how a rigid body moves or what it hits.
    virtual void SetRaysParameters() {}
    virtual void CollisionsOn();
    virtual void CollisionsOff() { PlatformMask = {}; }
    virtual void SlowFall(float factor) { _fallSlowFactor = factor; }
    virtual void GravityActive(bool active) { _gravityActive = active; }
    virtual void ResetColliderSize() { State.ColliderResized = false; }
    virtual bool CanGoBackToOriginalSize() const { return true; }

    VantorControllerState State;
    VantorControllerParameters DefaultParameters;
    LayerMask PlatformMask;
    LayerMask MovingPlatformMask;
    LayerMask OneWayPlatformMask;
    LayerMask MovingOneWayPlatformMask;
    LayerMask MidHeightOneWayPlatformMask;

    // The rigid-body controller leaves these as they are.
    Ref<SceneObject> StandingOn;
    Ref<SceneObject> CurrentWallCollider;
    Vector2 Speed;
    float Friction = 0;

protected:
    void OnCreate() override { Initialization(); }

    std::optional<VantorControllerParameters> _overrideParameters;
    LayerMask _platformMaskSave;
    float _fallSlowFactor = 0;
    bool _gravityActive = true;
};

}  // namespace kelbot
