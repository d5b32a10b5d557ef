/*
 * Builds, takes apart, inverts and multiplies transformations stored column by column. `TRS` puts
 * the scaled, rotated axes in the first three columns, and `Rotation` and `Scale` read them back
 * from there.
 */
#include "engine/base/matrix.hpp"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    // These are the images of the x, y and z axes. The formulas hold for a rotation of unit
    // length.
    const Vector3 right = Vector3(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)) * scale.x;
    const Vector3 up = Vector3(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)) * scale.y;
    const Vector3 ahead = Vector3(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)) * scale.z;
    return {{right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, ahead.x, ahead.y, ahead.z, 0, translation.x,
             translation.y, translation.z, 1}};
}

// The x column is not read, so a mirrored matrix still yields a proper rotation.
Quaternion Matrix4x4::Rotation() const { return Quaternion::Look(Column(2), Column(1)); }

Vector3 Matrix4x4::Scale() const {
    // Lengths lose their sign, so a mirroring is always reported in x. Without rotation, scale (1,
    // -2, 3) reads back as (-1, 2, 3), and `Rotation` makes up for it with a half turn about z.
    const float handedness = Math::Sign(Vector3::Dot(Vector3::Cross(Column(0), Column(1)), Column(2)));
    return {Column(0).Length() * handedness, Column(1).Length(), Column(2).Length()};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::mat4 matrix = glm::make_mat4(m);
    // Zero, subnormal, infinite and NaN determinants all count as having no inverse.
    const glm::mat4 inverse = std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0);
    Matrix4x4 result;
    std::memcpy(result.m, glm::value_ptr(inverse), sizeof result.m);
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    for (int column = 0; column < 16; column += 4) {
        for (int row = 0; row < 4; ++row) {
            // Each column of `b` is transformed by `a`, so the product applies `b` first.
            product.m[column + row] = a.m[row] * b.m[column] + a.m[4 + row] * b.m[column + 1] +
                                      a.m[8 + row] * b.m[column + 2] + a.m[12 + row] * b.m[column + 3];
        }
    }
    return product;
}

}  // namespace engine
