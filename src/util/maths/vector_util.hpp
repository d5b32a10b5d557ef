/*
 * Offers small vector helpers: conversion, grid snapping, setters, clamping and picking by
 * distance. Most of the Vector3 forms handle x and y through the Vector2 form and add z
 * themselves. Lower-case roundToGrid returns the snapped vector, while RoundToGrid overwrites its
 * argument.
 */
#pragma once

#include "util/maths/mathf_util.hpp"
#include "util/prelude.hpp"

namespace kelbot::VectorUtil {

constexpr Vector2 ToVector2(Vector3 v) { return v.XY(); }
constexpr Vector3 ToVector3WithZ(Vector2 v, float z) { return {v, z}; }

/// Anticlockwise, in degrees.
inline Vector2 Rotate(Vector2 v, float angle) { return v.Rotated(angle); }

// The result is a Vector3 even for a Vector2 input, so callers that want two components narrow it,
// as the overload below does with XY().
inline Vector3 roundToGrid(Vector2 v, Vector2 gridSize) {
    return {MathfUtil::roundToGrid(v.x, gridSize.x), MathfUtil::roundToGrid(v.y, gridSize.y)};
}
inline Vector3 roundToGrid(Vector3 v, Vector3 gridSize) {
    return {roundToGrid(v.XY(), gridSize.XY()).XY(), MathfUtil::roundToGrid(v.z, gridSize.z)};
}
inline void RoundToGrid(Vector2& v, Vector2 gridSize) { v = roundToGrid(v, gridSize); }
inline void RoundToGrid(Vector3& v, Vector3 gridSize) { v = roundToGrid(v, gridSize); }

// The comparison is exact, so a value that is off by rounding does not count, and NaN matches
// nothing.
constexpr bool HasAny(Vector2 v, float value) { return v.x == value || v.y == value; }
constexpr bool HasAny(Vector3 v, float value) { return HasAny(v.XY(), value) || v.z == value; }

// These change the vector in place, and give the result too.
template <class Vector>
constexpr Vector SetX(Vector& v, float value) {
    // The change reaches the caller's vector, but the returned value is a copy; changing that copy
    // later leaves v alone.
    v.x = value;
    return v;
}
template <class Vector>
constexpr Vector SetY(Vector& v, float value) {
    v.y = value;
    return v;
}
constexpr Vector3 SetZ(Vector3& v, float value) {
    v.z = value;
    return v;
}

// Each axis is limited by itself, which can turn the vector: (5, -7) with limits (3, 4) gives (3,
// -4). The limits must not be negative, or the lower bound would lie above the upper one.
constexpr Vector2 ClampAxisAbs(Vector2 v, Vector2 clamp) {
    return {Math::Clamp(v.x, -clamp.x, clamp.x), Math::Clamp(v.y, -clamp.y, clamp.y)};
}
constexpr Vector3 ClampAxisAbs(Vector3 v, Vector3 clamp) {
    return {ClampAxisAbs(v.XY(), clamp.XY()), Math::Clamp(v.z, -clamp.z, clamp.z)};
}

// Works by component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
constexpr Vector2 Min(Vector2 value, Vector2 other) { return Vector2::Min(value, other); }
constexpr Vector3 Min(Vector3 value, Vector3 other) { return Vector3::Min(value, other); }
constexpr Vector2 Max(Vector2 value, Vector2 other) { return Vector2::Max(value, other); }
constexpr Vector3 Max(Vector3 value, Vector3 other) { return Vector3::Max(value, other); }

// A tie gives `b`.
constexpr Vector2 Nearest(Vector2 origin, Vector2 a, Vector2 b) {
    // Squared lengths sort the same way as lengths and need no root. From the origin, (3, 4) beats
    // (6, 0), as 25 is less than 36.
    return (a - origin).SqrLength() < (b - origin).SqrLength() ? a : b;
}
constexpr Vector2 Farest(Vector2 origin, Vector2 a, Vector2 b) {
    return (a - origin).SqrLength() > (b - origin).SqrLength() ? a : b;
}

}  // namespace kelbot::VectorUtil
