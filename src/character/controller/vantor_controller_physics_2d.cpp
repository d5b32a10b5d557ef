/*
 * Moves a character by reading and writing the velocity and rotation of its rigid body. In each
 * fixed step EveryFrame clears the state, reads the three sensors, works out landing and falling,
 * and closes the step. The methods that approach a target read the present value, move it by a
 * limited step and write it back, so they are meant to be called repeatedly.
 */
#include "character/controller/vantor_controller_physics_2d.hpp"

#include "character/animation/character_model_facing.hpp"
#include "character/sensors/physics_2d_sensor_base.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {

namespace {

/// Below this vertical speed a body counts as falling.
constexpr float RisingSpeed = 0.0001f;

RunState<std::vector<Ref<Collider2D>>> sharedColliders;

}  // namespace

ENGINE_TYPE(VantorControllerPhysics2D, VantorController) {
    type.FIELD(groundedSensor).FIELD(rightWallSensor).FIELD(leftWallSensor).FIELD(modelFacing);
}

void VantorControllerPhysics2D::Initialization() {
    VantorController::Initialization();
    // The velocity and rotation methods go through this reference, so they can be used only after
    // Initialization has found a body.
    _cachedRigidbody2D = GetComponent<Rigidbody2D>();
}

void VantorControllerPhysics2D::EveryFrame() {
    // Has to come before the sensors are read, since it clears the left and right flags that they
    // fill.
    FrameInitialization();
    State.IsCollidingBelow = groundedSensor->IsOverwrapping();
    State.IsCollidingRight = rightWallSensor->IsOverwrapping();
    State.IsCollidingLeft = leftWallSensor->IsOverwrapping();
    SetStates();
    FrameExit();
}

void VantorControllerPhysics2D::SetStates() {
    if (!State.WasGroundedLastFrame && State.IsCollidingBelow) State.JustGotGrounded = true;
    State.IsFalling = GetVelocity().y < RisingSpeed;
    // Stored only after the landing test. Stored before it, the flag would already match the new
    // reading and no landing would be noticed. In the air and then on the ground gives one
    // landing; a second step on the ground gives none.
    State.WasGroundedLastFrame = State.IsCollidingBelow;
    State.IsCollidingBelow = groundedSensor->IsOverwrapping();
}

void VantorControllerPhysics2D::AddVelocityTargetTo(Vector2 target, float step) {
    // The step is measured along the straight line to the target, not per axis: from rest toward
    // (3, 4), a step of 1 gives (0.6, 0.8).
    SetVelocity(Vector2::MoveTowards(GetVelocity(), target, step));
}

void VantorControllerPhysics2D::AddHorizontalVelocityTargetTo(float x, float step) {
    // Leaves the vertical speed alone. From 2 toward 5, a step of 1 gives 3, and a step of 4 stops
    // at 5.
    SetHorizontalVelocity(Math::MoveTowards(GetVelocity().x, x, step));
}

void VantorControllerPhysics2D::AddVerticalVelocityTargetTo(float y, float step) {
    SetVerticalVelocity(Math::MoveTowards(GetVelocity().y, y, step));
}

void VantorControllerPhysics2D::AddRelacitveVelocityTargetTo(Vector2 target, float step) {
    // The target turns with the body: at a rotation of 90 degrees, a target of (0, 2) draws the
    // world velocity toward (-2, 0).
    SetRelativeVelocity(Vector2::MoveTowards(GetRelaciveVelocity(), target, step));
}

void VantorControllerPhysics2D::AddAngulerVelocity(float angularVelocity) {
    _cachedRigidbody2D->SetAngularVelocity(_cachedRigidbody2D->AngularVelocity() + angularVelocity);
}

void VantorControllerPhysics2D::AddAngulerVelocityTargetTo(float target, float step) {
    _cachedRigidbody2D->SetAngularVelocity(Math::MoveTowards(_cachedRigidbody2D->AngularVelocity(), target, step));
}

void VantorControllerPhysics2D::MoveRotationTargetTo(float angle, float step) {
    // Takes the shorter way round the circle: from 350 toward 10, a step of 5 gives 355, where a
    // plain approach would go down to 345.
    MoveRotation(Math::MoveTowardsAngle(GetRotation(), angle, step));
}

int VantorControllerPhysics2D::GetAttachedCollidersSafe(std::vector<Ref<Collider2D>>& colliders) const {
    return Rigidbody2DUtil::GetAttachedCollidersSafe(*_cachedRigidbody2D, colliders);
}

std::span<const Ref<Collider2D>> VantorControllerPhysics2D::GetColliders() const {
    const int count = GetAttachedCollidersSafe(*sharedColliders);
    // The buffer can be longer than the count, so only its filled front is handed out.
    return std::span(*sharedColliders).first(count);
}

}  // namespace kelbot
