#pragma once

#include "util/prelude.hpp"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

/// Swings a hinged body back to its rest angle, and lets it sleep there. Angles are in degrees.
class HingeJointSpringMortor : public Component {
public:
    static void Describe(Type<HingeJointSpringMortor>& type);
    static bool DeltaAngleApproximately(float deltaAngle) { return std::abs(deltaAngle) < 0.001f; }

    /// Finds the hinge and, outside play, takes the body's rotation as the rest angle. True if it set either.
    bool DoValidate();

    Ref<HingeJoint2D> hingeJoint2D;
    float defaultAngle = 0;
    bool overideCenterOfMass = false;
    /// Angular velocity added in each step for each degree of offset.
    float spring = 1;
    /// The acceleration of a motor that aims to stop at the rest angle.
    float motorPower = 1;
    /// Divides the motor's target speed.
    float motorSoftness = 1.5f;
    /// Friction.
    float rust = 1;
    /// The speed at which a body that stands still creeps to the rest angle.
    float magical = 1;
    float angle = 0;
    /// The offset in the last fixed step.
    float deltaAngle = 0;
    float angulerSpeed = 0;

private:
    void OnValidate() override { DoValidate(); }
    void OnStart() override;
    void OnFixedStep() override;

    float DrivenVelocity(float velocity) const;
};

}  // namespace kelbot
