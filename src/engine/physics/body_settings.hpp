#pragma once

namespace engine {

enum class RigidbodyType2D {
    Dynamic,    ///< Moved by gravity, forces and contacts.
    Kinematic,  ///< Moved only by its velocity or by being told; pushes dynamic bodies.
    Static,
};

/// Flags: the motions that a dynamic body may not make.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezePositionXAndRotation = 5,
    FreezePositionYAndRotation = 6,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}

/// No body passes through a static or kinematic one. A continuous body does not pass through dynamic ones either.
enum class CollisionDetectionMode2D { Discrete, Continuous };

enum class ForceMode2D {
    Force,    ///< Acts during the next step.
    Impulse,  ///< Changes the velocity at once.
};

namespace physics {

/// The authored side of a body.
struct BodySettings {
    bool Freezes(RigidbodyConstraints2D motion) const { return (constraints & motion) == motion; }

    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D detection = CollisionDetectionMode2D::Discrete;
};

}  // namespace physics
}  // namespace engine
