/*
 * Eases, steps and wraps single values and angles. The angle functions all rest on `DeltaAngle`,
 * which itself rests on `Repeat`.
 */
#include "engine/base/math.hpp"

#include <algorithm>

#include "engine/base/vector.hpp"

namespace engine::Math {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    // Returning the target itself avoids both overshoot and a rounding remainder.
    if (std::abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 state{velocity, 0};
    const Vector3 result = Vector3::SmoothDamp({current, 0}, {target, 0}, state, smoothTime, maxSpeed, deltaTime);
    velocity = state.x;
    return result.x;
}

// Rounding down handles negatives: -90 with length 360 gives -90 + 360 = 270. The clamp catches
// rounding errors, and the result can equal `length`.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

// With length 3, a value of 4 wraps to 4 within 6, and 3 - |4 - 3| gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

// The tolerance is relative, so only zero itself is close to zero. The equality test covers that
// and equal infinities.
bool Approximately(float a, float b) { return a == b || std::abs(b - a) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

int ToInt(float value) {
    // This is 2^31, which a float holds exactly, unlike the largest int. Casting a value beyond
    // the range would be undefined.
    constexpr float limit = 2147483648.f;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<int>::max();
    return value <= -limit ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

}  // namespace engine::Math
