#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

/// Scalar maths. Everything is single precision, and angles are in degrees, anticlockwise.
namespace engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();

/// Tests `min` first, so it is defined for `min > max` too.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

/// Lands exactly on the target once it is within `maxStep`.
float MoveTowards(float current, float target, float maxStep);
/// A critically damped spring that never overshoots. `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

bool Approximately(float a, float b);

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// Truncates. Like the three below it saturates, and gives 0 for NaN.
int ToInt(float value);
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

}  // namespace engine::Math
