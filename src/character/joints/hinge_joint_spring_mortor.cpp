/*
 * Drives a hinged body towards its rest angle in every fixed step. `OnFixedStep` measures the
 * offset, lets `DrivenVelocity` apply spring, motor and friction in that order, and puts the body
 * to sleep once it has arrived and nothing changed.
 */
#include "character/joints/hinge_joint_spring_mortor.hpp"

#include "engine/physics/hinge_joint_2d.hpp"

namespace kelbot {

namespace {

// Far larger than `SleepAngle`, so a body that has gone to sleep is not woken by a tiny offset.
constexpr float WakeAngle = 1;
constexpr float SleepAngle = 0.0001f;

}  // namespace

ENGINE_TYPE(HingeJointSpringMortor, Component) {
    type.FIELD(hingeJoint2D).FIELD(defaultAngle).FIELD(overideCenterOfMass).FIELD(spring).FIELD(motorPower);
    type.FIELD(motorSoftness).FIELD(rust).FIELD(magical).FIELD(angle).FIELD(deltaAngle).FIELD(angulerSpeed);
}

bool HingeJointSpringMortor::DoValidate() {
    bool changed = false;
    if (!hingeJoint2D) {
        hingeJoint2D = GetComponent<HingeJoint2D>();
        changed = hingeJoint2D != nullptr;
    }
    if (!Runtime::IsPlaying() && hingeJoint2D) {
        defaultAngle = hingeJoint2D->AttachedBody()->Rotation();
        changed = true;
    }
    return changed;
}

void HingeJointSpringMortor::OnStart() {
    if (overideCenterOfMass) hingeJoint2D->AttachedBody()->SetCenterOfMass(Vector2::Zero);
}

void HingeJointSpringMortor::OnFixedStep() {
    Rigidbody2D& body = *hingeJoint2D->AttachedBody();
    // The offset is signed and takes the short way round: a body at 350 with a rest angle of 10 is
    // 20 away, not -340.
    deltaAngle = Math::DeltaAngle(body.Rotation(), defaultAngle);

    bool changed = std::abs(deltaAngle) > WakeAngle && body.IsSleeping();
    if (changed) body.WakeUp();

    const float velocity = DrivenVelocity(body.AngularVelocity());
    if (velocity != body.AngularVelocity()) {
        body.SetAngularVelocity(velocity);
        changed = true;
    }
    // The offset, not the two angles, says whether it has arrived: they may be whole turns apart.
    if (body.AngularVelocity() == 0 && std::abs(deltaAngle) >= SleepAngle) {
        body.SetRotation(Math::MoveTowardsAngle(body.Rotation(), defaultAngle, magical * Time::FixedDelta()));
    }
    // Measured afresh, because the creep above may have just closed the gap.
    if (!changed && !body.IsSleeping() && std::abs(Math::DeltaAngle(body.Rotation(), defaultAngle)) < SleepAngle) {
        body.SetRotation(defaultAngle);
        body.Sleep();
    }
}

float HingeJointSpringMortor::DrivenVelocity(float velocity) const {
    constexpr float dt = Time::FixedDelta();
    if (spring > 0) velocity += spring * deltaAngle;
    if (motorPower > 0) {
        const float timeToRest = std::sqrt(2 * std::abs(deltaAngle) / motorPower);
        // The floor of half a step keeps the target speed from reaching zero or turning backwards
        // near the rest angle.
        const float brakingTime = std::max(dt / 2, timeToRest - dt / 2);
        const float target = brakingTime * motorPower / motorSoftness * Math::Sign(deltaAngle);
        // Within about the last step and a half, the motor replaces the velocity with one
        // proportional to the offset, which shrinks to zero on arrival.
        velocity = brakingTime > dt ? Math::MoveTowards(velocity, target, motorPower * dt) : deltaAngle / 2;
    }
    // With the default settings, a body at rest, an offset of 8 and a step of 0.02, the spring
    // gives 8, the motor 7.98 and friction 7.96.
    if (rust > 0) velocity = Math::MoveTowards(velocity, 0, rust * dt);
    return velocity;
}

}  // namespace kelbot
