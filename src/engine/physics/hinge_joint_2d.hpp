#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

namespace physics {
class JointSlot;
}

/// Pins the body of its object to the world at one point, and lets it turn there. The pin is
/// set where the anchor lies at the first step, and the fields are read then.
class HingeJoint2D : public Component {
public:
    static void Describe(Type<HingeJoint2D>& type);

    HingeJoint2D();
    ~HingeJoint2D() override;

    Ref<Rigidbody2D> AttachedBody() const { return GetComponent<Rigidbody2D>(); }

    void OnEnable() override;
    void OnDisable() override;

    /// In the object's space.
    Vector2 anchor;
    bool useLimits = false;
    /// The least and the greatest turn from the pose it started in, in degrees.
    Vector2 limits{-45, 45};

private:
    friend class physics::Simulation;

    /// Makes the joint if the body is in the simulation and the joint does not exist.
    void Connect();

    std::unique_ptr<physics::JointSlot> joint;
    std::optional<float> startAngle;
};

}  // namespace engine
