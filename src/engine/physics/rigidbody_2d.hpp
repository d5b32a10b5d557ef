#pragma once

#include <memory>
#include <span>

#include "engine/physics/body_settings.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefetch.hpp"

class b2Body;

namespace engine {

namespace physics {
class Body;
class Simulation;
}  // namespace physics

/// Puts an object under the rule of the solver. The colliders on it and below it, down to the next body, are its own.
///
/// The body's pose is not the transform's: it reaches the transform after each step, and a write to the transform
/// teleports the body. While the body is inactive or not simulated the transform is all there is.
/// Angles are in degrees, anticlockwise. A value that is not finite is ignored.
class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    Rigidbody2D();
    ~Rigidbody2D() override;

    Vector2 Position() const;
    /// Teleports, keeping the velocity.
    void SetPosition(Vector2 position);
    /// Not wrapped.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Travels there during the next step, pushing what is in the way, and ends at rest. The last call counts, and a
    /// teleport cancels it. Ignored by a body that is not in the simulation.
    void MovePosition(Vector2 position);
    /// The same for the rotation, by the shorter way.
    void MoveRotation(float degrees);

    /// Deactivation brings a body to rest; what is set while it is inactive is kept.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// At the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    RigidbodyType2D BodyType() const { return settings.type; }
    void SetBodyType(RigidbodyType2D type) { Change(settings.type, type); }
    /// It does not depend on the colliders; they only say how it is spread.
    float Mass() const { return settings.mass; }
    void SetMass(float mass) { Change(settings.mass, mass); }
    float GravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float scale) { Change(settings.gravityScale, scale); }
    /// Each step divides the velocity by 1 + drag x step.
    float Drag() const { return settings.drag; }
    void SetDrag(float drag) { Change(settings.drag, drag); }
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float drag) { Change(settings.angularDrag, drag); }
    RigidbodyConstraints2D Constraints() const { return settings.constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints) { Change(settings.constraints, constraints); }
    bool FreezeRotation() const { return settings.Freezes(RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetectionMode() const { return settings.detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode) { Change(settings.detection, mode); }

    /// A body that is not simulated touches nothing and is found by no query.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);
    /// Asks for what reading its velocity, its type and whether it is simulated reads, ahead of a hook that steers it.
    void AskAheadForSteering() const {
        Prefetch(&simulated);
        Prefetch(&solver);
    }
    /// Whether the transform shows a pose between the last two steps, outside the steps.
    bool Interpolate() const { return interpolate; }
    void SetInterpolate(bool value);

    /// In the body's space. It follows the solid colliders until it is set.
    Vector2 CenterOfMass() const;
    void SetCenterOfMass(Vector2 center);
    Vector2 WorldCenterOfMass() const;

    bool IsSleeping() const;
    /// Also brings it to rest.
    void Sleep();
    void WakeUp();

    /// Its active and enabled colliders.
    int AttachedColliderCount() const;
    /// Writes as many as fit, and returns how many that was.
    int GetAttachedColliders(std::span<Ref<Collider2D>> results) const;

    /// What its colliders touched in the last step, each once. Writes as many as fit, and returns how many there are.
    int GetContacts(std::span<Ref<Collider2D>> results) const;
    bool IsTouching(const Collider2D& collider) const;
    bool IsTouchingLayers(LayerMask layers) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnTransformChanged(const TransformChange& change) override;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class physics::Simulation;

    struct Pose {
        bool Is(const Pose& other) const {
            return position.x == other.position.x && position.y == other.position.y && rotation == other.rotation;
        }

        Vector2 position;
        float rotation = 0;
    };

    template <class V>
    void Change(V& setting, V value) {
        if (setting == value) return;
        setting = value;
        ApplySettings();
    }
    void ApplySettings();

    void Enter();
    void Leave();
    void Relist();

    /// Takes over the writes to the transform that are waiting.
    void TakeWrites();
    void FollowTransform(unsigned channels);
    /// The channels in which the transform has left the pose last shown.
    unsigned StrayedChannels() const;
    /// From the solver.
    Pose TruePose() const;
    /// The pose at the start of the last step, which the poses between steps leave from.
    Pose& BeforeStep();
    /// Keeps the true pose as the one that the next step starts from.
    void NoteTruePose();
    void Show(Pose pose);
    /// `side` tells which of the poses about the steps is the one before the last.
    void ShowStep(unsigned side);
    void ShowBetweenSteps(float fraction, unsigned side);
    void ShowTruePose(unsigned side);

    // What the passes that show poses read comes first, after the component's own.
    std::unique_ptr<physics::Body> body;
    /// What the transform was last given or found at.
    Pose shown;
    float depth = 0;
    /// The pose before the last step, and the solver's pose since that step ended, which whatever moves the body
    /// between steps keeps up: the next step starts from it, and between steps it is the true pose with no look at the
    /// solver. The simulation tells which is which, and swaps them as a step starts.
    Pose stepPoses[2];
    /// The rotation last shown, and the angle it was made of with `tilt`: most bodies keep theirs from step to step.
    Quaternion shownRotation;
    float shownAngle = 0;
    /// How many bodies there are above this one.
    int nesting = 0;
    /// Cleared whenever `tilt` is written.
    bool hasShownRotation = false;
    bool inBetween = false;
    /// Asked for by whoever steers the body each step.
    bool simulated = true;
    bool interpolate = false;
    physics::BodySettings settings;
    /// The solver's body while it runs, as `body` holds it, beside what the hooks that steer the body each step read,
    /// so that they reach its velocity with one hop.
    b2Body* solver = nullptr;
    /// The part of the transform's rotation that is not about z, such as the half turn of something facing left.
    Quaternion tilt;
    bool listed = false;
    /// Only a body that has been created hears of its own end, so only such a body takes colliders in.
    bool created = false;
    bool retired = false;

    /// The channels of the transform that were written, and those that an ancestor may have changed.
    unsigned written = 0;
    unsigned carried = 0;
    std::uint32_t enteredAt = 0;
};

}  // namespace engine
