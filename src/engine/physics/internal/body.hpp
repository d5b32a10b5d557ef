#pragma once

#include <box2d/b2_body.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/body_settings.hpp"

struct b2JointDef;

namespace engine::physics {

class Shape;
class World;

inline constexpr float kRadiansPerDegree = b2_pi / 180;

/// Owns a joint of the solver, and reads as empty once the solver has dropped it along with one of its bodies.
class JointSlot {
public:
    JointSlot() = default;
    JointSlot(const JointSlot&) = delete;
    JointSlot& operator=(const JointSlot&) = delete;

    void Create(b2JointDef& definition);
    void Destroy();
    b2Joint* Get() const { return joint; }

    /// Empties the slot of a joint that the solver is dropping.
    static void Forget(b2Joint& joint);

private:
    b2Joint* joint = nullptr;
};

/// The solver's side of a body. It is in the world between Start and Stop, and keeps its shapes and its velocity
/// outside that time. Angles are in degrees, and one that was set reads back as the same number.
class Body {
public:
    explicit Body(const BodySettings& settings) : settings(settings) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void Start(World& world, b2Vec2 position, float degrees);
    void Stop();
    bool IsRunning() const { return solver != nullptr; }
    /// The library's body, while running.
    b2Body* Solver() const { return solver; }
    bool IsDynamic() const { return settings.type == RigidbodyType2D::Dynamic; }

    /// Takes over whatever has changed in the settings.
    void ApplySettings();

    // The pose exists only while running.
    b2Vec2 Position() const { return solver->GetPosition(); }
    float Rotation() const { return rotation.Degrees(solver->GetAngle()); }
    void SetPosition(b2Vec2 position);
    void SetRotation(float degrees);
    void MoveTo(b2Vec2 position);
    void TurnTo(float degrees);

    b2Vec2 Velocity() const { return solver ? solver->GetLinearVelocity() : keptVelocity; }
    void SetVelocity(b2Vec2 velocity);
    float AngularVelocity() const { return solver ? spin.Degrees(solver->GetAngularVelocity()) : spin.degrees; }
    void SetAngularVelocity(float degrees);

    /// The authored mass, within what the solver can take.
    float Mass() const;
    b2Vec2 LocalCenter() const;
    void SetLocalCenter(b2Vec2 center);

    const std::vector<Shape*>& Shapes() const { return shapes; }
    /// Whether it may have come to touch something else, or ceased to, since the step before the last.
    bool IsRestless() const;

private:
    friend class Shape;
    friend class World;

    /// Remembers an angle in both units, because the conversion does not survive a round trip.
    struct Angle {
        float Set(float newDegrees);
        float Degrees(float currentRadians) const {
            return currentRadians == radians ? degrees : currentRadians / kRadiansPerDegree;
        }

        float degrees = 0;
        float radians = 0;
    };

    void Place(b2Vec2 position, float radians);
    /// Has the solver look at the body anew, and wakes what leans on it or now lies in it.
    void Disturb();
    void UpdateMass();
    void RequestPreparation();
    void Prepare(float step);
    void Conclude();
    void PinFrozenAxes();

    // Together, for whoever reads the pose.
    b2Body* solver = nullptr;
    Angle rotation;
    const BodySettings& settings;
    World* world = nullptr;
    std::vector<Shape*> shapes;
    Angle spin;
    b2Vec2 keptVelocity{0, 0};
    std::optional<b2Vec2> chosenCenter;
    std::optional<b2Vec2> targetPosition;
    std::optional<float> targetRotation;
    JointSlot pin;
    RigidbodyConstraints2D appliedConstraints = RigidbodyConstraints2D::None;
    uint32_t disturbedAt = 0;
    bool awaitsPreparation = false;
};

}  // namespace engine::physics
