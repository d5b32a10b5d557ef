#pragma once

#include "engine/physics/internal/convex.hpp"
#include "engine/scene/transform.hpp"

namespace engine::physics {

inline b2Vec2 ToSolver(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

/// What a matrix does in the picture plane, seen from a frame that is moved and turned but not scaled.
inline Affine Flattened(const Matrix4x4& matrix, Vector2 origin = {}, float degrees = 0) {
    const b2Rot turn(degrees * Math::Deg2Rad);
    return {b2MulT(turn, ToSolver(matrix.Column(0))), b2MulT(turn, ToSolver(matrix.Column(1))),
            b2MulT(turn, ToSolver(matrix.Translation().XY() - origin))};
}

/// How far a transform is turned in the picture plane, in degrees. It goes by the up axis, so that turning about y to
/// face the other way does not count. Of the equal angles it gives the one nearest to `near`.
inline float AngleOf(const Transform& transform, float near = 0) {
    constexpr float kRounding = 1e-4f;
    const Vector3 up = transform.Up();
    const float turn = std::remainder(std::atan2(-up.x, up.y) * Math::Rad2Deg - near, 360.0f);
    return std::abs(turn) > kRounding ? near + turn : near;
}

}  // namespace engine::physics
