#pragma once

#include "engine/base/vector.hpp"

namespace engine {

/// A rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion Identity;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AroundZ(float degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The shortest turn. Opposite directions in the picture plane give half a turn about z.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    /// Turns +z onto `forward`, with +y as near to `up` as it can be.
    static Quaternion Look(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Each angle in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion rotation, Vector3 v);
    /// Approximate.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
};

inline constexpr Quaternion Quaternion::Identity{};

}  // namespace engine
