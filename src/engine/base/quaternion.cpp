/*
 * Makes, blends, applies and takes apart rotations held as unit quaternions. `AroundZ` does the
 * trigonometry for the other constructors: `AngleAxis` spreads its sine over an axis, and `Euler`,
 * `FromTo` and `Look` build on these two. `Lerp` and `Slerp` differ only in the weights they give
 * `Blend`.
 */
#include "engine/base/quaternion.hpp"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

// Angles are converted in double precision, so that whole degrees come back whole.
constexpr double radiansPerDegree = std::numbers::pi / 180;

float WrappedDegrees(double radians) {
    const double degrees = radians / radiansPerDegree;
    // -90 becomes 270. Tiny negatives from rounding become 0 instead of almost 360.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // A quaternion and its negative are the same rotation. Flipping one when the two point apart
    // takes the shorter way round.
    if (Quaternion::Dot(a, b) < 0) weightB = -weightB;
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    if (degrees.x == 0 && degrees.y == 0) return AroundZ(degrees.z);
    // The rightmost factor acts first: z, then x, then y. `EulerAngles` undoes this same order.
    return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) * AroundZ(degrees.z);
}

Quaternion Quaternion::AroundZ(float degrees) {
    // Quaternions hold the half angle: 90 degrees gives z and w of about 0.707.
    const double half = degrees * radiansPerDegree / 2;
    return {0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero) return Identity;
    const Quaternion turn = AroundZ(degrees);
    return {axis.x * turn.z, axis.y * turn.z, axis.z * turn.z, turn.w};
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vector3 axis = Vector3::Cross(from, to);
    if (axis == Vector3::Zero) {
        // The vectors are parallel or opposite, so the cross product gives no axis. A half turn
        // needs one perpendicular to `from`: this removes from Forward its part along `from`, and
        // Up serves when nothing is left.
        axis = Vector3::Forward - from * from.z;
        if (axis == Vector3::Zero) axis = Vector3::Up;
    }
    return AngleAxis(Vector3::Angle(from, to), axis);
}

Quaternion Quaternion::Look(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Quaternion aim = FromTo(Vector3::Forward, forward);
    const Vector3 localUp = aim.Inverse() * up;
    // The roll acts before `aim`, about the z axis, so it turns `up` into place without moving the
    // forward direction.
    return aim * AroundZ(Vector2::SignedAngle(Vector2::Up, localUp));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    return Blend(a, 1 - t, b, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    // `Blend` flips opposite signs itself, so the arc is measured for the shorter way.
    const float cosine = std::abs(Dot(a, b));
    // Close rotations have nearly no arc: the sine weights would approach zero, and rounding could
    // push the cosine above 1, where `acos` gives NaN.
    if (cosine > 0.9995f) return Lerp(a, b, t);
    t = Math::Clamp01(t);
    const float arc = std::acos(cosine);
    // The usual division by the sine of the arc is left out, because `Blend` normalizes the sum.
    return Blend(a, std::sin((1 - t) * arc), b, std::sin(t * arc));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * Math::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
    const double sineOfX = 2 * (qw * qx - qy * qz) / (xx + yy + zz + ww);
    if (std::abs(sineOfX) > 0.999999) {  // Looking straight up or down, y and z turn about the same axis.
        // Only their combined turn is known, so y takes it all: (90, 30, 10) comes back as (90,
        // 20, 0).
        return {sineOfX > 0 ? 90.f : 270.f, WrappedDegrees(std::atan2(2 * (qw * qy - qx * qz), ww + xx - yy - zz)), 0};
    }
    return {WrappedDegrees(std::asin(sineOfX)), WrappedDegrees(std::atan2(2 * (qx * qz + qw * qy), ww - xx - yy + zz)),
            WrappedDegrees(std::atan2(2 * (qx * qy + qw * qz), ww - xx + yy - zz))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // A length near zero, or NaN, gives the identity instead of a division by it.
    return length > 1e-10f ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

// The product applies `b` first, then `a`, so the order matters.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates with two cross products. It assumes unit length, as another length would distort the
// result.
Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Vector3::Cross(axis, v) * 2;
    return v + twice * rotation.w + Vector3::Cross(axis, twice);
}

}  // namespace engine
