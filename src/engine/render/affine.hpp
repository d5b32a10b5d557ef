#pragma once

#include <cmath>

#include "engine/base/geometry.hpp"
#include "engine/base/matrix.hpp"

namespace engine {

/// A flat transform: where the x axis, the y axis and the origin go. Cameras are orthographic, so drawing needs no
/// more.
struct Affine {
    Vector2 right{1, 0};
    Vector2 up{0, 1};
    Vector2 origin{0, 0};

    /// What `matrix` does to the plane z = 0, seen along z.
    static Affine Of(const Matrix4x4& matrix) {
        return {{matrix.m[0], matrix.m[1]}, {matrix.m[4], matrix.m[5]}, {matrix.m[12], matrix.m[13]}};
    }
    static Affine Translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    /// Counter-clockwise.
    static Affine Rotation(float degrees);

    Vector2 operator()(Vector2 point) const {
        return {right.x * point.x + up.x * point.y + origin.x, right.y * point.x + up.y * point.y + origin.y};
    }
    Vector2 Direction(Vector2 vector) const {
        return {right.x * vector.x + up.x * vector.y, right.y * vector.x + up.y * vector.y};
    }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.right), Direction(inner.up), (*this)(inner.origin)};
    }

    Matrix4x4 ToMatrix() const;
    /// A transform that flattens everything has no inverse; then everything maps to the origin.
    Affine Inverse() const;
    /// The upright box round `area` once it is transformed. `area` may have a negative size.
    Rect Bounds(const Rect& area) const {
        const Vector2 centre = (*this)({area.x + area.width / 2, area.y + area.height / 2});
        const float width = std::abs(right.x * area.width) + std::abs(up.x * area.height);
        const float height = std::abs(right.y * area.width) + std::abs(up.y * area.height);
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    /// How much the more stretched axis grows.
    float LargestScale() const;
};

}  // namespace engine
