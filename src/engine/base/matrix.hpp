#pragma once

#include "engine/base/quaternion.hpp"

namespace engine {

/// An affine transformation; the identity unless said otherwise.
struct Matrix4x4 {
    /// Column by column: `m[12]` to `m[14]` are the translation.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4x4 Identity;

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }
    constexpr Vector3 Translation() const { return Column(3); }
    Quaternion Rotation() const;
    /// Negative in x when the matrix mirrors.
    Vector3 Scale() const;

    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Translation(); }

    /// All zeros when there is no inverse.
    Matrix4x4 Inverse() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    bool operator==(const Matrix4x4&) const = default;
};

inline constexpr Matrix4x4 Matrix4x4::Identity{};

}  // namespace engine
