/*
 * Defines the small value types for positions, directions and grid coordinates, with arithmetic
 * that can mostly run at compile time. Vector2 and Vector3 convert into each other without a cast,
 * which is how 2D calls reach the 3D routines and how their results come back. Float vectors of
 * two and three parts compare with a tolerance, so equality is not transitive: a may equal b and b
 * equal c while a differs from c. Vector4 and Vector2Int compare exactly.
 */
#pragma once

#include "engine/base/math.hpp"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Declared here and defined below the struct, because a class cannot hold constants of its own
    // type while it is still incomplete.
    static const Vector2 Zero, One, Up, Down, Left, Right;

    // Enough for comparing lengths, without the square root.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const;
    /// Turned anticlockwise.
    Vector2 Rotated(float degrees) const;
    /// A quarter turn anticlockwise.
    constexpr Vector2 Perpendicular() const { return {-y, x}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z part of the 3D cross product: positive when b lies anticlockwise of a, as (1, 0) and
    // (0, 1) give 1, and 0 when they are parallel.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // A t outside 0 to 1 runs on past the ends: from 0 to 10, 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // Taken for x and y apart, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // `normal` must have length 1. With the normal (0, 1), the vector (1, -1) has a dot product of
    // -1 and comes out as (1, 1).
    static constexpr Vector2 Reflect(Vector2 v, Vector2 normal) { return v - normal * (2 * Dot(v, normal)); }
    // Lands exactly on the target once it is within `maxStep`, so a caller can test for arrival.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
    // Shortens a vector that is too long and keeps its direction; a shorter one is returned
    // unchanged.
    static Vector2 ClampLength(Vector2 v, float maxLength);
    // `velocity` is both read and written: keep one variable for each value being smoothed and
    // pass it again on the next call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    /// 0..180 degrees.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` lies anticlockwise of `from`, negative when clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies part by part, as for a scale; Dot gives the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// Approximate: closer than 1e-5.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrLength() < 1e-10f; }
};

// Being inline, these can be defined in a header that many source files include.
inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Up{0, 1}, Vector2::Down{0, -1},
    Vector2::Left{-1, 0}, Vector2::Right{1, 0};

/// Converts to and from `Vector2` (z = 0). In arithmetic that mixes the two, say which is meant: `a.XY() + b`.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Left implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is taken, with z
    // as 0 unless given.
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    // Drops z without a warning, so a 3D value assigned to a Vector2 loses its depth.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // Gives Zero when the length is 1e-5 or less, so a caller need not guard against dividing by
    // 0.
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the two flips the sign: Right and Up give Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // The x and y parts go through the Vector2 version by conversion, and z is added to its
    // result.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) { return {Vector2::Min(a, b), a.z < b.z ? a.z : b.z}; }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) { return {Vector2::Max(a, b), a.z > b.z ? a.z : b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
    static Vector3 ClampLength(Vector3 v, float maxLength);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // Runs from 0 to 180 degrees and has no sign. It is 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Part by part, like the 2D one.
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    /// Approximate: closer than 1e-5.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrLength() < 1e-10f; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0},
    Vector3::Left{-1, 0, 0}, Vector3::Right{1, 0, 0}, Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};

// Plain storage for four floats. Its equality is exact, so values that differ by a rounding error
// are unequal.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vector4&) const = default;
};

// Whole numbers, so sums and differences carry no rounding and exact equality is dependable.
struct Vector2Int {
    int x = 0, y = 0;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Vector2Int&) const = default;
};

}  // namespace engine
