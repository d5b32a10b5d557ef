#pragma once

#include "util/prelude.hpp"

/// Quadratic curves: from the first point, pulled towards the second, to the third.
namespace kelbot::Bezier {

constexpr Vector3 GetBezierCurve3DPoint(Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float rest = 1 - t;
    return rest * rest * p1 + 2 * t * rest * p2 + t * t * p3;
}

float CalcBezierCurve2DLength(Vector2 a, Vector2 b, Vector2 c);

/// The three roots of a t^3 + b t^2 + c t + d, each as (real, imaginary).
void CubicEqualtion(float a, float b, float c, float d, Vector2& result0, Vector2& result1, Vector3& result2);

}  // namespace kelbot::Bezier
