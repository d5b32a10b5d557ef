/*
 * Pins a body to the world's ground body with a revolute joint. Enabling only lists the hinge with
 * the simulation; Connect makes the joint once the body has a solver body, and does nothing while
 * the joint exists.
 */
#include "engine/physics/hinge_joint_2d.hpp"

#include <box2d/b2_revolute_joint.h>

#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/simulation.hpp"

namespace engine {

ENGINE_TYPE(HingeJoint2D, Component) {
    type.FIELD(anchor).FIELD(useLimits).FIELD(limits);
}

HingeJoint2D::HingeJoint2D() : joint(std::make_unique<physics::JointSlot>()) {}
HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::OnEnable() { physics::Simulation::Get().hinges.push_back(this); }

void HingeJoint2D::OnDisable() {
    std::erase(physics::Simulation::Get().hinges, this);
    joint->Destroy();
    // The next time it is enabled, the limits count from the pose the body has then.
    startAngle.reset();
}

void HingeJoint2D::Connect() {
    if (joint->Get()) return;
    const Ref<Rigidbody2D> own = AttachedBody();
    b2Body* held = own ? own->body->Solver() : nullptr;
    if (!held) return;

    // The body may have been placed since the transform last showed it.
    const Transform& transform = GetTransform();
    // The arm is turned by what the body is ahead of its transform: 20 degrees for a body at 30
    // and a transform at 10.
    const Vector2 arm = transform.TransformVector(anchor).XY().Rotated(own->Rotation() - physics::AngleOf(transform));
    const b2Vec2 pivot = physics::ToSolver(own->Position() + arm);
    if (!physics::IsSane(pivot)) return;

    b2RevoluteJointDef definition;
    definition.Initialize(&physics::Simulation::Get().world.Ground(), held, pivot);
    // The first angle outlives the joint, so a joint made again keeps its limits relative to the
    // same pose.
    if (!startAngle) startAngle = definition.referenceAngle;
    definition.referenceAngle = *startAngle;
    definition.enableLimit = useLimits && physics::IsSane(physics::ToSolver(limits));
    if (definition.enableLimit) {
        // The two limits may be given in either order.
        definition.lowerAngle = std::min(limits.x, limits.y) * Math::Deg2Rad;
        definition.upperAngle = std::max(limits.x, limits.y) * Math::Deg2Rad;
    }
    joint->Create(definition);
}

}  // namespace engine
