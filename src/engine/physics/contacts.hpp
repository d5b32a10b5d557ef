#pragma once

#include <array>
#include <span>

#include "engine/scene/component.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// A place where two solid colliders touch, as seen from `collider`.
struct ContactPoint2D {
    static void Describe(Type<ContactPoint2D>& type);

    Vector2 point;
    /// Out of the other collider, towards the own one: up for something that stands on the ground.
    Vector2 normal;
    /// Negative when they overlap.
    float separation = 0;
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
};

/// What a collision hook is told. `collider` and `body` are the receiver's own.
struct Collision2D {
    static void Describe(Type<Collision2D>& type);

    /// There are none in an exit.
    std::span<const ContactPoint2D> Contacts() const { return {points.data(), static_cast<size_t>(pointCount)}; }
    int ContactCount() const { return pointCount; }
    /// Copies as many points as fit, and returns how many that was.
    int GetContacts(std::span<ContactPoint2D> results) const;

    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    /// Empty for a collider with no body.
    Ref<Rigidbody2D> body;
    Ref<Rigidbody2D> otherBody;
    /// The other's velocity less the own. On entering it is that of the impact, before the solver answered it.
    Vector2 relativeVelocity;

    std::array<ContactPoint2D, 8> points;
    int pointCount = 0;
};

/// Narrows a query down. As it is made it admits everything.
struct ContactFilter2D {
    static void Describe(Type<ContactFilter2D>& type);

    /// By layer, trigger flag and depth.
    bool Admits(const Collider2D& collider) const;
    bool AdmitsNormal(Vector2 normal) const;

    LayerMask layerMask = LayerMask::Everything;
    bool useTriggers = true;
    /// Limits on the z of the collider's object.
    float minDepth = -Math::MaxFloat;
    float maxDepth = Math::MaxFloat;
    /// Limits on the direction of a contact's or a hit's normal, anticlockwise from +x. An overlap has no normal.
    bool useNormalAngle = false;
    float minNormalAngle = 0;
    float maxNormalAngle = 360;
};

/// Where a cast met a collider. False when it met none.
struct RaycastHit2D {
    static void Describe(Type<RaycastHit2D>& type);

    explicit operator bool() const { return collider.Get() != nullptr; }

    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    /// 0 when the cast began inside the collider; the normal is then against the direction of the cast.
    float distance = 0;
};

struct ColliderDistance2D {
    bool IsOverlapped() const { return isValid && distance <= 0; }

    /// False unless both colliders are in the simulation.
    bool isValid = false;
    /// Negative when they overlap.
    float distance = 0;
    /// The nearest points, on the collider that was asked and on the other.
    Vector2 pointA;
    Vector2 pointB;
};

}  // namespace engine
