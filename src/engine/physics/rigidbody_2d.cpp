/*
 * Keeps a solver body and its object's transform in step, in both directions. Changes of the
 * transform are noted as waiting channels in OnTransformChanged, and TakeWrites turns them into
 * teleports of the body. The other way, ShowStep, ShowBetweenSteps and ShowTruePose pass poses to
 * the transform through Show. Two step poses, told apart by the simulation's step side, hold where
 * the last step began and where the body is now, so code that moves the body between steps has to
 * update them. Enter and Leave start and stop the body; while it is stopped, the pose is read from
 * the transform.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <algorithm>
#include <bit>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/internal/body.hpp"
#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/simulation.hpp"

namespace engine {

using physics::FromSolver;
using physics::Simulation;
using physics::ToSolver;

ENGINE_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
ENGINE_ENUM(RigidbodyConstraints2D, None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation,
            FreezePositionXAndRotation, FreezePositionYAndRotation, FreezeAll);
ENGINE_ENUM(CollisionDetectionMode2D, Discrete, Continuous);
ENGINE_ENUM(ForceMode2D, Force, Impulse);

ENGINE_TYPE(Rigidbody2D, Component) {
    type.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType)
        .Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass)
        .Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale)
        .Property("drag", &Rigidbody2D::Drag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::AngularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("constraints", &Rigidbody2D::Constraints, &Rigidbody2D::SetConstraints)
        .Property("collisionDetectionMode", &Rigidbody2D::CollisionDetectionMode,
                  &Rigidbody2D::SetCollisionDetectionMode)
        .Property("simulated", &Rigidbody2D::Simulated, &Rigidbody2D::SetSimulated)
        .Property("interpolate", &Rigidbody2D::Interpolate, &Rigidbody2D::SetInterpolate)
        .Readable("position", &Rigidbody2D::Position)
        .Readable("rotation", &Rigidbody2D::Rotation)
        .Readable("velocity", &Rigidbody2D::Velocity)
        .Readable("angularVelocity", &Rigidbody2D::AngularVelocity);
}

Rigidbody2D::Rigidbody2D() : body(std::make_unique<physics::Body>(settings)) {}
// Defined here because the header only declares physics::Body, and unique_ptr needs the complete
// type to delete it.
Rigidbody2D::~Rigidbody2D() = default;

Vector2 Rigidbody2D::Position() const {
    if (!body->IsRunning()) return GetTransform().Position();
    // A write to the transform may still be waiting, and the solver's pose would then be out of
    // date.
    if (written | carried) Simulation::Get().Refresh();
    return FromSolver(body->Position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!physics::IsSane(ToSolver(position))) return;
    if (!body->IsRunning()) return GetTransform().SetPosition({position, GetTransform().Position().z});
    // Older writes to the transform go first. Left waiting, they would be taken in later and undo
    // this teleport.
    TakeWrites();
    body->SetPosition(ToSolver(position));
    // The start of the step is moved along with the true pose, so that interpolation does not
    // sweep the object across the jump.
    BeforeStep().position = position;
    NoteTruePose();
}

float Rigidbody2D::Rotation() const {
    if (!body->IsRunning()) return physics::AngleOf(GetTransform(), shown.rotation);
    if (written | carried) Simulation::Get().Refresh();
    return body->Rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!physics::IsSane(degrees)) return;
    if (!body->IsRunning()) {
        // Only the difference is turned, about z and on top of the present rotation, which keeps
        // any tilt out of the plane: from 30 to 90 degrees it turns by 60. The angle as given is
        // then kept in `shown`, as the reference from which Rotation() reads the transform.
        GetTransform().SetRotation(Quaternion::AroundZ(degrees - Rotation()) * GetTransform().Rotation());
        shown.rotation = degrees;
        return;
    }
    TakeWrites();
    body->SetRotation(degrees);
    BeforeStep().rotation = degrees;
    NoteTruePose();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!body->IsRunning()) return;
    // A waiting write is a teleport, and taking it in after MoveTo would cancel the move.
    TakeWrites();
    body->MoveTo(ToSolver(position));
    NoteTruePose();  // a static body is there at once
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body->IsRunning()) return;
    TakeWrites();
    body->TurnTo(degrees);
    NoteTruePose();
}

// Enter sets `solver` and Leave clears it; without it the velocity kept by `body` answers.
Vector2 Rigidbody2D::Velocity() const { return FromSolver(solver ? solver->GetLinearVelocity() : body->Velocity()); }
void Rigidbody2D::SetVelocity(Vector2 velocity) { body->SetVelocity(ToSolver(velocity)); }
float Rigidbody2D::AngularVelocity() const { return body->AngularVelocity(); }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) { body->SetAngularVelocity(degreesPerSecond); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body->IsDynamic() || !physics::IsSane(ToSolver(force / body->Mass()))) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes the velocity at once, by 5 for an impulse of 10 on a mass of 2, and
        // so also works on a body that is not running. A plain force needs the solver and is
        // dropped without it.
        SetVelocity(Velocity() + force / body->Mass());
    } else if (body->IsRunning()) {
        body->Solver()->ApplyForceToCenter(ToSolver(force), true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    using enum RigidbodyConstraints2D;
    // FreezePosition serves as a mask here: what is frozen of the position stays, and only the
    // rotation's part is replaced.
    SetConstraints((Constraints() & FreezePosition) | (freeze ? RigidbodyConstraints2D::FreezeRotation : None));
}

void Rigidbody2D::SetSimulated(bool value) {
    // The value is stored even while the component is inactive, since OnEnable looks at it to
    // decide whether to enter.
    if (std::exchange(simulated, value) == value || !IsActiveAndEnabled()) return;
    if (simulated) {
        Enter();
    } else {
        Leave();
    }
}

void Rigidbody2D::SetInterpolate(bool value) {
    if (std::exchange(interpolate, value) == value || !body->IsRunning()) return;
    // The transform first leaves any pose between steps. Then both step poses are made equal, so
    // that blending does not set out from an old pose.
    ShowTruePose(Simulation::Get().StepSide());
    BeforeStep() = TruePose();
    NoteTruePose();
    Relist();
}

Vector2 Rigidbody2D::CenterOfMass() const {
    Simulation::Get().Refresh();
    return FromSolver(body->LocalCenter());
}

void Rigidbody2D::SetCenterOfMass(Vector2 center) { body->SetLocalCenter(ToSolver(center)); }
Vector2 Rigidbody2D::WorldCenterOfMass() const { return Position() + CenterOfMass().Rotated(Rotation()); }

bool Rigidbody2D::IsSleeping() const { return !body->IsRunning() || !body->Solver()->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (!body->IsRunning()) return;
    Simulation::Get().Refresh();  // or a change that is still waiting would wake it again
    body->Solver()->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body->IsRunning()) body->Solver()->SetAwake(true);
}

int Rigidbody2D::AttachedColliderCount() const {
    Simulation::Get().Refresh();
    return static_cast<int>(body->Shapes().size());
}

int Rigidbody2D::GetAttachedColliders(std::span<Ref<Collider2D>> results) const {
    const int count = std::min(AttachedColliderCount(), static_cast<int>(results.size()));
    for (int i = 0; i < count; ++i) results[i] = &body->Shapes()[i]->collider;
    return count;
}

int Rigidbody2D::GetContacts(std::span<Ref<Collider2D>> results) const {
    const std::span<physics::Shape* const> shapes = body->Shapes();
    size_t count = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        physics::ForEachTouch(*shapes[i], [&](const physics::Pair&, Collider2D& other) {
            const auto touches = [&](const physics::Shape* earlier) { return earlier->collider.IsTouching(other); };
            // Something that an earlier shape touches has been counted already. If shapes 0 and 1
            // both rest on one floor, shape 0 reports it and shape 1 passes it over.
            if (std::ranges::any_of(shapes.first(i), touches)) return;
            if (count < results.size()) results[count] = &other;
            // Counted even when `results` is full, so that the caller learns how much room is
            // needed.
            ++count;
        });
    }
    return static_cast<int>(count);
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    return std::ranges::any_of(body->Shapes(), [&](auto* shape) { return shape->collider.IsTouching(collider); });
}

bool Rigidbody2D::IsTouchingLayers(LayerMask layers) const {
    return std::ranges::any_of(body->Shapes(), [&](auto* shape) { return shape->collider.IsTouchingLayers(layers); });
}

void Rigidbody2D::OnCreate() {
    created = true;
    Collider2D::RehomeAllBelow(GetObject());
    // The bodies below now have one more above them, so their nesting is counted again.
    for (Rigidbody2D* below : GetComponentsInChildren<Rigidbody2D>()) below->Relist();
}

void Rigidbody2D::OnEnable() {
    if (simulated) Enter();
}

void Rigidbody2D::OnDisable() {
    Leave();
    if (body->IsRunning()) return;  // an exit hook has brought it back
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
}

void Rigidbody2D::OnDestroy() {
    retired = true;
    // Detaching changes the list being walked, so the last shape is fetched afresh until none is
    // left.
    while (!body->Shapes().empty()) {
        physics::Shape& shape = *body->Shapes().back();
        shape.SetFamily(shape.collider.GetObject());
        shape.Detach();
    }
    Collider2D::RehomeAllBelow(GetObject());
}

void Rigidbody2D::OnParentChanged() { Relist(); }

void Rigidbody2D::OnTransformChanged(const TransformChange& change) {
    if (!body->IsRunning()) return;
    // Only the first change since the flags were cleared queues the body; later ones just add
    // their channels.
    if (!(written | carried)) Simulation::Get().Queue(*this);
    // A direct write says exactly which channels it changed. A new parent or a moved ancestor may
    // have changed either or neither, so the whole pose is marked as doubtful and compared later.
    if (&change.source == &GetTransform() && !(change.channels & TransformChange::Parent)) {
        written |= change.channels;
    } else {
        carried = TransformChange::Pose;
    }
}

void Rigidbody2D::ApplySettings() { body->ApplySettings(); }

void Rigidbody2D::Enter() {
    if (body->IsRunning()) return;
    Simulation& simulation = Simulation::Get();
    // The body is not running yet, so Position() and Rotation() still read the transform here.
    body->Start(simulation.world, ToSolver(Position()), Rotation());
    solver = body->Solver();
    // Fills `shown`, `depth`, `tilt` and both step poses from the transform, so that nothing is
    // left over from an earlier run.
    FollowTransform(TransformChange::Pose);
    enteredAt = simulation.SyncCount();
    Relist();
}

void Rigidbody2D::Leave() {
    if (!body->IsRunning()) return;
    // Both calls have to come before Stop: waiting writes still reach the body, and the transform,
    // which is all that remains afterwards, is left at the true pose and not between two steps.
    TakeWrites();
    ShowTruePose(Simulation::Get().StepSide());
    body->Stop();
    solver = nullptr;
    Simulation& simulation = Simulation::Get();
    simulation.Unlist(*this);
    // The exit hooks may change the list of shapes.
    while (!body->IsRunning()) {
        // Searched anew each round, as a hook run by the last EndPairs may have altered the shapes
        // or their pairs.
        const auto touching = std::ranges::find_if(body->Shapes(), [](auto* shape) { return shape->firstPair; });
        if (touching == body->Shapes().end()) break;
        simulation.reporter.EndPairs(**touching);
    }
}

void Rigidbody2D::Relist() {
    if (!body->IsRunning()) return;
    // Counts the bodies on all ancestors, skipping objects without one. ShowStep relies on it: at
    // 0 there is no body above that could have carried the transform off.
    nesting = 0;
    for (const SceneObject* above = GetObject().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Rigidbody2D>()) ++nesting;
    }
    Simulation::Get().List(*this);
}

void Rigidbody2D::TakeWrites() {
    if (!(written | carried)) return;
    // Writing back an in-between pose that was just read is no wish to be there.
    const unsigned doubtful = carried | (inBetween ? written : 0);
    // Own writes count as they are, unless the transform showed a pose between steps; those, and
    // whatever an ancestor may have changed, count only where the transform has really strayed. An
    // in-between position that is read and written back unchanged thus yields no channels, and the
    // body stays put.
    const unsigned channels = (inBetween ? 0 : written) | (doubtful ? doubtful & StrayedChannels() : 0);
    written = carried = 0;
    if (body->IsRunning()) FollowTransform(channels);
}

void Rigidbody2D::FollowTransform(unsigned channels) {
    if (!channels) return;
    const Transform& transform = GetTransform();
    Pose& before = BeforeStep();
    if (channels & TransformChange::Position) {
        const Vector3 position = transform.Position();
        body->SetPosition(ToSolver(position));
        shown.position = position;
        // Read back from the body, as NoteTruePose does, so that both step poses match exactly and
        // ShowBetweenSteps sees no movement.
        before.position = FromSolver(body->Position());
        depth = position.z;
    }
    if (channels & TransformChange::Rotation) {
        shown.rotation = physics::AngleOf(transform, body->Rotation());
        body->SetRotation(shown.rotation);
        before.rotation = body->Rotation();
        // Show builds the rotation as the turn about z times `tilt`, so taking that turn off from
        // the left leaves `tilt`. A result that is not finite is dropped and the old tilt stays.
        const Quaternion rest = (Quaternion::AroundZ(-shown.rotation) * transform.Rotation()).Normalized();
        if (std::isfinite(rest.w)) {
            tilt = rest;
            // The cached rotation was made with the old tilt.
            hasShownRotation = false;
        }
    }
    NoteTruePose();
}

unsigned Rigidbody2D::StrayedChannels() const {
    constexpr float kRounding = 1e-4f;
    const Vector3 shift = GetTransform().Position() - Vector3(shown.position, depth);
    const Quaternion turn = (Quaternion::AroundZ(shown.rotation) * tilt).Inverse() * GetTransform().Rotation();
    unsigned channels = 0;
    // Written as a negated comparison so that NaN counts as strayed.
    if (!(shift.Length() <= kRounding)) channels |= TransformChange::Position;
    // The vector part's length is the sine of half the angle between the two rotations, so 1e-5
    // lets about 0.001 degrees pass. It is zero for both signs of the same rotation.
    if (!(Vector3(turn.x, turn.y, turn.z).Length() <= kRounding / 10)) channels |= TransformChange::Rotation;
    return channels;
}

Rigidbody2D::Pose Rigidbody2D::TruePose() const { return {FromSolver(body->Position()), body->Rotation()}; }

// On side 0, slot 0 is the pose before the last step and slot 1 the true one; on side 1 they
// change places.
Rigidbody2D::Pose& Rigidbody2D::BeforeStep() { return stepPoses[Simulation::Get().StepSide()]; }

// Whatever moves a body between steps notes its pose here, so that it is the pose where the next step starts.
void Rigidbody2D::NoteTruePose() { stepPoses[Simulation::Get().StepSide() ^ 1] = TruePose(); }

void Rigidbody2D::Show(Pose pose) {
    shown = pose;
    // Compared bit for bit, so that the rotation shown is exactly what it would be if it were made anew.
    if (!hasShownRotation || std::bit_cast<std::uint32_t>(pose.rotation) != std::bit_cast<std::uint32_t>(shownAngle)) {
        shownRotation = Quaternion::AroundZ(pose.rotation) * tilt;
        shownAngle = pose.rotation;
        hasShownRotation = true;
    }
    GetTransform().ShowPose({pose.position, depth}, shownRotation);
}

void Rigidbody2D::ShowStep(unsigned side) {
    const Pose pose = TruePose();
    stepPoses[side ^ 1] = pose;
    // A body that has not moved costs no write to the transform, which matters for the many at
    // rest.
    if (!pose.Is(shown)) return Show(pose);
    if (nesting == 0) return;
    // The body above may have carried the transform off. A dynamic body has a life of its own; others ride along.
    if (body->IsDynamic()) {
        Show(pose);
    } else {
        FollowTransform(StrayedChannels());
    }
}

void Rigidbody2D::ShowBetweenSteps(float fraction, unsigned side) {
    const Pose& pose = stepPoses[side ^ 1];
    const Pose& before = stepPoses[side];
    if (pose.Is(before)) return;
    // From x = 2 to x = 4, a fraction of 0.25 shows 2.5. Angles are blended as plain numbers, so
    // 350 to 370 passes through 360 and does not swing back.
    Show({Vector2::Lerp(before.position, pose.position, fraction), Math::Lerp(before.rotation, pose.rotation, fraction)});
    inBetween = true;
}

void Rigidbody2D::ShowTruePose(unsigned side) {
    inBetween = false;
    // Reads the noted pose and not the solver, hence the need for NoteTruePose after every move
    // between steps.
    if (const Pose& pose = stepPoses[side ^ 1]; !pose.Is(shown)) Show(pose);
}

}  // namespace engine
