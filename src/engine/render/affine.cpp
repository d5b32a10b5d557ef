/*
 * Makes rotations, widens a flat transform to a 4 by 4 matrix and inverts it.
 */
#include "engine/render/affine.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Affine Affine::Rotation(float degrees) {
    const float sine = std::sin(degrees * Math::Deg2Rad), cosine = std::cos(degrees * Math::Deg2Rad);
    return {{cosine, sine}, {-sine, cosine}, {0, 0}};
}

Matrix4x4 Affine::ToMatrix() const {
    return {{right.x, right.y, 0, 0, up.x, up.y, 0, 0, 0, 0, 1, 0, origin.x, origin.y, 0, 1}};
}

Affine Affine::Inverse() const {
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{{up.y / determinant, -right.y / determinant}, {-up.x / determinant, right.x / determinant}, {0, 0}};
    // The inverse axes have to be ready first, as they carry the origin back: a scale of 2 with
    // origin (6, 0) gives a scale of 0.5 with origin (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float Affine::LargestScale() const {
    return std::sqrt(std::max(right.x * right.x + right.y * right.y, up.x * up.x + up.y * up.y));
}

}  // namespace engine
