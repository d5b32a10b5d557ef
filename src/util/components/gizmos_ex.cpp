/*
 * Draws circles, arrows and arcs as straight debug lines. Circles and arcs pass a function of 0..1
 * to a shared sampler, which joins its points with chords. Points are computed in the pen's space,
 * and the pen's matrix goes out with each line.
 */
#include "util/components/gizmos_ex.hpp"

#include "engine/render/debug_lines.hpp"

namespace kelbot::GizmosEx {
namespace {

constexpr int segments = 36;

void DrawLine(const Pen& pen, Vector3 from, Vector3 to) { DebugLines::Add(pen.matrix, from, to, pen.color); }

/// `pointAt` is given 0..1.
void DrawCurve(const Pen& pen, FunctionRef<Vector3(float)> pointAt) {
    // The counter is a float so that the division keeps its fraction. Neighbouring chords compute
    // their shared end from the same value, which leaves no gaps.
    for (float i = 0; i < segments; ++i) DrawLine(pen, pointAt(i / segments), pointAt((i + 1) / segments));
}

Vector3 PointOnCircle(Vector3 center, Vector3 normal, float radius, float degrees) {
    const Vector2 flat = Vector2::Right.Rotated(degrees) * radius;
    return center + Quaternion::FromTo(Vector3::Up, normal) * Vector3(flat.x, 0, flat.y);
}

}  // namespace

void DrawCircle(Vector3 position, Vector3 normal, float radius, const Pen& pen) {
    DrawCurve(pen, [&](float t) { return PointOnCircle(position, normal, radius, 360 * t); });
}

void DrawArrow(Vector3 position, Vector3 direction, const Pen& pen) {
    const Vector3 tip = position + direction;
    // A direction 8 long puts the ring 6 along it with radius 0.5.
    const Vector3 cap = position + direction * arrowCapBottomAnchor;
    const float radius = direction.Length() * arrowCapRadiusScale;
    DrawLine(pen, position, tip);
    DrawCircle(cap, direction, radius, pen);
    for (const float degrees : {0.f, 90.f, 180.f, 270.f}) {
        DrawLine(pen, PointOnCircle(cap, direction, radius, degrees), tip);
    }
}

void DrawArc(Vector3 center, Vector3 forward, Vector3 up, float radius, float angle, float arc, const Pen& pen) {
    const Quaternion facing = Quaternion::Look(forward, up);
    DrawCurve(pen, [&](float t) {
        const Vector2 flat = Vector2::Right.Rotated(angle + arc * t) * radius;
        // The axes are swapped so that 0 degrees, which is flat.x, lands on z, the forward axis of
        // `facing`.
        return center + facing * Vector3(flat.y, 0, flat.x);
    });
}

}  // namespace kelbot::GizmosEx
