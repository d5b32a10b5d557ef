#pragma once

#include "engine/scene/component.hpp"

// Plain values that graphs can hold and hand to a character. Nothing in the flat world produces the records.

namespace engine {

/// Whose axes a position or an angle is measured in.
enum class Space { World = 0, Self = 1 };

struct Ray {
    static void Describe(Type<Ray>& type);

    Vector3 origin;
    Vector3 direction = Vector3::Forward;
};

struct ContactPoint {
    static void Describe(Type<ContactPoint>& type);

    Vector3 point;
    Vector3 normal;
    float separation = 0;
};

struct RaycastHit {
    static void Describe(Type<RaycastHit>& type);

    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

struct Collision {
    static void Describe(Type<Collision>& type);

    Ref<SceneObject> other;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
