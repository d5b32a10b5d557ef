/*
 * Works out the longer vector operations in Vector3 and lets most Vector2 ones convert, call them
 * and drop z again. Since z goes in as 0 and stays 0, the results are true 2D ones.
 */
#include "engine/base/vector.hpp"

#include <algorithm>

namespace engine {

Vector2 Vector2::Normalized() const { return Vector3(*this).Normalized(); }

Vector2 Vector2::Rotated(float degrees) const {
    const float radians = degrees * Math::Deg2Rad;
    // Turning (1, 0) by 90 degrees leaves nearly nothing of the vector and all of its
    // perpendicular, giving (0, 1).
    return *this * std::cos(radians) + Perpendicular() * std::sin(radians);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return Vector3::MoveTowards(current, target, maxStep);
}

Vector2 Vector2::ClampLength(Vector2 v, float maxLength) { return Vector3::ClampLength(v, maxLength); }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The velocity is updated by reference, so it needs a Vector3 to pass through and is then
    // copied back.
    Vector3 state = velocity;
    const Vector2 result = Vector3::SmoothDamp(current, target, state, smoothTime, maxSpeed, deltaTime);
    velocity = state;
    return result;
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Math::Sign(Cross(from, to)); }

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Zero;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 way = target - current;
    const float distance = way.Length();
    // From (0, 0) towards (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6).
    // The test for 0 keeps a negative step from dividing by it.
    return distance == 0 || distance <= maxStep ? target : current + way / distance * maxStep;
}

Vector3 Vector3::ClampLength(Vector3 v, float maxLength) {
    return v.SqrLength() > maxLength * maxLength ? v / v.Length() * maxLength : v;
}

// Follows a critically damped spring, with `decay` standing close to exp(-x). The caller must keep
// `velocity` between calls.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 step = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - step * omega) * decay;
    const Vector3 result = current - offset + (offset + step) * decay;
    // A positive product means the step has passed the target, so it stops there instead of
    // swinging back.
    if (Dot(target - current, result - target) <= 0) return result;
    velocity = Zero;
    return target;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from.SqrLength() * to.SqrLength() < 1e-30f) return 0;
    // atan2 stays precise near 0 and 180 degrees, where an arccosine would not.
    return std::min(std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::Rad2Deg, 180.f);
}

}  // namespace engine
