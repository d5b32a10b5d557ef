/*
 * Runs one Box2D body from authored settings. The settings, the velocities and the list of shapes
 * outlive the solver body, so Stop can destroy it and Start can make it anew. Moves to a target
 * and frozen positions need work around a step: RequestPreparation enlists the body with its
 * world, Prepare turns a target into velocity or pins the frozen axes, and Conclude settles the
 * body and restores the settings that Prepare overrode.
 */
#include "engine/physics/internal/body.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/shape.hpp"
#include "engine/physics/internal/world.hpp"

namespace engine::physics {
namespace {

b2BodyType SolverType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}

// Clamping alone would let NaN through, as every comparison with it is false. Infinity ends up at
// the world's extent.
float Limited(float value, float least) { return std::isnan(value) ? least : std::clamp(value, least, kWorldExtent); }

}  // namespace

void JointSlot::Create(b2JointDef& definition) {
    Destroy();
    // Box2D destroys a body's joints along with the body. Through this pointer Forget finds the
    // slot and clears it, so a slot must not change its address while it holds a joint.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint = definition.bodyA->GetWorld()->CreateJoint(&definition);
}

void JointSlot::Destroy() {
    if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
    joint = nullptr;
}

void JointSlot::Forget(b2Joint& joint) { reinterpret_cast<JointSlot*>(joint.GetUserData().pointer)->joint = nullptr; }

float Body::Angle::Set(float newDegrees) {
    degrees = newDegrees;
    radians = newDegrees * kRadiansPerDegree;
    return radians;
}

void Body::Start(World& newWorld, b2Vec2 position, float degrees) {
    // This is read before the solver body exists. ApplySettings writes the velocity of the new
    // body back through SetVelocity, which replaces the kept one.
    const b2Vec2 velocity = Velocity();
    world = &newWorld;
    b2BodyDef definition;
    definition.type = SolverType(settings.type);
    definition.position = IsSane(position) ? position : b2Vec2(0, 0);
    definition.angle = rotation.Set(IsSane(degrees) ? degrees : 0);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    solver = world->Solver().CreateBody(&definition);
    for (Shape* shape : shapes) shape->Build();
    appliedConstraints = RigidbodyConstraints2D::None;
    ApplySettings();
    SetVelocity(velocity);
    SetAngularVelocity(spin.degrees);
}

void Body::Stop() {
    if (!solver) return;
    // The velocities must be saved while the solver body still exists; Start hands them to the
    // next one.
    keptVelocity = Velocity();
    spin.Set(AngularVelocity());
    targetPosition.reset();
    targetRotation.reset();
    if (std::exchange(awaitsPreparation, false)) world->Withdraw(*this);
    // The shapes let go of their fixtures before the body goes, as Box2D frees the fixtures with
    // it. They stay in the list, and Start builds them again.
    for (Shape* shape : shapes) shape->Dismantle();
    world->Solver().DestroyBody(std::exchange(solver, nullptr));
}

void Body::ApplySettings() {
    if (!solver) return;
    const float gravityScale = IsSane(settings.gravityScale) ? settings.gravityScale : 0;
    if (gravityScale != solver->GetGravityScale() || settings.constraints != appliedConstraints) solver->SetAwake(true);
    solver->SetGravityScale(gravityScale);
    solver->SetLinearDamping(Limited(settings.drag, 0));
    solver->SetAngularDamping(Limited(settings.angularDrag, 0));
    solver->SetBullet(IsDynamic() && settings.detection == CollisionDetectionMode2D::Continuous);

    // The library recomputes the mass for these two, and shifts the velocity along with the centre.
    const b2Vec2 velocity = Velocity();
    const bool retyped = solver->GetType() != SolverType(settings.type);
    solver->SetFixedRotation(IsDynamic() && settings.Freezes(RigidbodyConstraints2D::FreezeRotation));
    if (retyped) {
        solver->SetType(SolverType(settings.type));
        for (Shape* shape : shapes) shape->Build();
    }
    UpdateMass();
    SetVelocity(velocity);

    // A pin fits one set of frozen axes. Going from a frozen x to a frozen x and y, for example,
    // drops the rail here, and Prepare makes the nail.
    if (std::exchange(appliedConstraints, settings.constraints) != settings.constraints || retyped) pin.Destroy();
    if ((settings.constraints & RigidbodyConstraints2D::FreezePosition) != RigidbodyConstraints2D::None) {
        RequestPreparation();
    }
}

void Body::SetPosition(b2Vec2 position) {
    if (!IsSane(position)) return;
    // A placement overrides a move that is still to come, but a pending turn stays.
    targetPosition.reset();
    Place(position, solver->GetAngle());
}

void Body::SetRotation(float degrees) {
    if (!IsSane(degrees)) return;
    targetRotation.reset();
    Place(Position(), rotation.Set(degrees));
}

void Body::MoveTo(b2Vec2 position) {
    // Prepare passes over static bodies, so a target would never be reached; the body is placed at
    // once.
    if (settings.type == RigidbodyType2D::Static) return SetPosition(position);
    if (!IsSane(position)) return;
    targetPosition = position;
    RequestPreparation();
}

void Body::TurnTo(float degrees) {
    if (!IsSane(degrees)) return;
    // Picks the equivalent angle nearest to the present one, so the body turns the short way. From
    // 350 to 10, the quotient rounds to 1 and the target is 370: a turn of 20, not of -340.
    const float nearest = degrees + 360 * std::round((Rotation() - degrees) / 360);
    if (settings.type == RigidbodyType2D::Static) return SetRotation(nearest);
    targetRotation = nearest;
    RequestPreparation();
}

void Body::SetVelocity(b2Vec2 velocity) {
    if (!IsSane(velocity)) return;
    // The value is kept even without a solver body, and Start applies it later.
    keptVelocity = velocity;
    // Writing back what was read must not keep a body from falling asleep.
    if (solver && velocity != solver->GetLinearVelocity()) solver->SetLinearVelocity(velocity);
}

void Body::SetAngularVelocity(float degrees) {
    if (!IsSane(degrees) || (solver && solver->IsFixedRotation())) return;
    const float radians = spin.Set(degrees);
    if (solver && radians != solver->GetAngularVelocity()) solver->SetAngularVelocity(radians);
}

float Body::Mass() const {
    constexpr float kLeastMass = 1e-4f;
    // A mass of zero, a negative one or NaN becomes the least mass, since Box2D would replace a
    // mass of 0 by 1.
    return Limited(settings.mass, kLeastMass);
}

b2Vec2 Body::LocalCenter() const {
    if (chosenCenter) return *chosenCenter;
    return solver ? solver->GetLocalCenter() : b2Vec2(0, 0);
}

void Body::SetLocalCenter(b2Vec2 center) {
    if (!IsSane(center)) return;
    chosenCenter = center;
    UpdateMass();
}

// A body disturbed at step 7 counts as restless while the count is 7 or 8. This covers static
// bodies, which are never awake.
bool Body::IsRestless() const { return solver->IsAwake() || world->StepCount() - disturbedAt <= 1; }

void Body::Place(b2Vec2 position, float radians) {
    // Writing the same pose wakes the body but keeps its pin and contacts.
    if (position == Position() && radians == solver->GetAngle()) return solver->SetAwake(true);
    solver->SetTransform(position, radians);
    // The pin holds the body at its old place and would pull it back, so it is made again at the
    // new one before the next step.
    if (pin.Get()) {
        pin.Destroy();
        RequestPreparation();
    }
    Disturb();
}

void Body::Disturb() {
    disturbedAt = world->StepCount();
    solver->SetAwake(true);
    if (settings.type != RigidbodyType2D::Static) return;
    // An awake body wakes what it touches by itself; a static one is never awake.
    for (b2ContactEdge* edge = solver->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // The contact list knows what the body touched before it was moved. This search also finds
    // what lies at its new place.
    for (const Shape* shape : shapes) {
        if (shape->IsTrigger() || shape->Parts().empty()) continue;
        world->ForEachPart(shape->Bounds(), [&](const Part& part) {
            if (!part.shape->IsTrigger()) part.fixture->GetBody()->SetAwake(true);
        });
    }
}

void Body::UpdateMass() {
    if (!solver || !IsDynamic()) return;
    Moments moments;
    for (const Shape* shape : shapes) {
        // Triggers add no weight.
        if (shape->IsTrigger()) continue;
        for (const Part& part : shape->Parts()) moments += MomentsOf(part.convex);
    }
    b2Vec2 centroid(0, 0);
    float gyration = 1;  // inertia per mass, about the centroid
    if (moments.area > 0) {
        centroid = (1 / moments.area) * moments.first;
        // Shifts the second moment from the origin to the centroid. A unit square centred at (2,
        // 0) has a second moment of 1/6 + 4, and taking off 4 leaves 1/6.
        gyration = moments.second / moments.area - centroid.LengthSquared();
    }
    const b2Vec2 center = chosenCenter.value_or(centroid);
    // A chosen centre away from the centroid adds the square of their distance.
    gyration += b2DistanceSquared(center, centroid);

    // The library takes the inertia about the origin, and aborts if nothing is left after shifting it to the centre.
    constexpr float kLeast = 1e-4f;
    // The least grows with the centre's distance, because a small value would be lost in rounding
    // beside its square: at a distance of 100 it is about 1. The inner minimum keeps it from
    // passing the upper limit of the clamp.
    gyration = Limited(gyration, kLeast * std::min(1 + center.LengthSquared(), kWorldExtent / kLeast));
    const b2MassData data{Mass(), center, Mass() * (gyration + center.LengthSquared())};
    const b2Vec2 velocity = Velocity();
    solver->SetMassData(&data);
    SetVelocity(velocity);
}

void Body::RequestPreparation() {
    if (!std::exchange(awaitsPreparation, true)) world->Enlist(*this);
}

void Body::Prepare(float step) {
    if (settings.type == RigidbodyType2D::Static) return;
    // The solver limits how far a body goes in one step, so the part of a move beyond that is a jump.
    if (targetRotation) {
        const float turn = std::clamp(*targetRotation * kRadiansPerDegree - solver->GetAngle(), -0.95f * b2_maxRotation,
                                      0.95f * b2_maxRotation);
        const bool fixed = solver->IsFixedRotation();
        // Jumps over the part that is too far for one step and leaves `turn` to the velocity. With
        // a limit of 90 degrees, a turn of 170 jumps 84.5 and then rotates 85.5. A body with fixed
        // rotation cannot rotate by velocity, so it jumps the whole way.
        solver->SetTransform(Position(), rotation.Set(*targetRotation) - (fixed ? 0 : turn));
        solver->SetAngularVelocity(fixed ? 0 : turn / step);
        solver->SetAngularDamping(0);
    }
    if (!targetPosition) return PinFrozenAxes();

    // A pin would hold the body back from its target. Conclude has it made again through
    // ApplySettings.
    pin.Destroy();
    // The velocity moves the centre of mass, while the target is for the body's origin. So the way
    // leads to where the centre will be after the turn, which is why the rotation is dealt with
    // first.
    const b2Rot finalRotation(solver->GetAngle() + step * solver->GetAngularVelocity());
    b2Vec2 way = *targetPosition + b2Mul(finalRotation, solver->GetLocalCenter()) - solver->GetWorldCenter();
    // With a limit of 2, a way of 10 gives an excess of 0.81: the body jumps 8.1 and travels 1.9.
    // A way of length 0 gives minus infinity and no jump.
    if (const float excess = 1 - 0.95f * b2_maxTranslation / way.Length(); excess > 0) {
        solver->SetTransform(Position() + excess * way, solver->GetAngle());
        way *= 1 - excess;
    }
    solver->SetLinearVelocity((1 / step) * way);
    // Damping and gravity would bend the computed velocity, so both are off for this step.
    solver->SetLinearDamping(0);
    solver->SetGravityScale(0);
}

void Body::Conclude() {
    // This is cleared first, since ApplySettings may enlist the body again for its frozen axes.
    awaitsPreparation = false;
    if (!targetPosition && !targetRotation) return;
    // What is left of the way is rounding, unless a contact has held the body back.
    constexpr float kRounding = 1e-3f;
    b2Vec2 position = Position();
    float angle = solver->GetAngle();
    if (targetPosition) {
        if (b2Distance(position, *targetPosition) < kRounding) position = *targetPosition;
        // The velocity was only the means of reaching the target, and the body must not drift on
        // with it.
        solver->SetLinearVelocity({0, 0});
    }
    if (targetRotation) {
        if (std::abs(angle - rotation.radians) < kRounding) angle = rotation.radians;
        solver->SetAngularVelocity(0);
    }
    solver->SetTransform(position, angle);
    targetPosition.reset();
    targetRotation.reset();
    // Gravity is restored first, so that it does not count as a change that wakes the body.
    if (IsSane(settings.gravityScale)) solver->SetGravityScale(settings.gravityScale);
    ApplySettings();
}

void Body::PinFrozenAxes() {
    const bool x = settings.Freezes(RigidbodyConstraints2D::FreezePositionX);
    const bool y = settings.Freezes(RigidbodyConstraints2D::FreezePositionY);
    // An existing pin is kept, so the body stays held at the point where it was first pinned.
    if (!IsDynamic() || !(x || y) || pin.Get()) return;
    if (x && y) {
        b2RevoluteJointDef nail;
        nail.Initialize(&world->Ground(), solver, solver->GetWorldCenter());
        pin.Create(nail);
    } else {
        // A wheel joint with no spring is a rail that leaves the rotation free.
        b2WheelJointDef rail;
        // The rail runs along the axis that stays free: a frozen x gives a rail along y.
        rail.Initialize(&world->Ground(), solver, solver->GetWorldCenter(), x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        pin.Create(rail);
    }
}

}  // namespace engine::physics
