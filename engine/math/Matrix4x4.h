// 4 x 4 float matrix for transforms and projections, stored column by column (the layout GL
// takes as is). Points are columns: M * p, and A * B applies B first. Projections map the
// left-handed view space (+Z forward) to clip space with depth -1 at near and +1 at far.
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    // Column-major: element (row r, column c) is m[c * 4 + r].
    std::array<float, 16> m{};

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; aspect is width / height.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    float& operator()(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4& o) const = default;

    // Full inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Transforms a point with the projective divide (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Transforms a point by the affine part only (for TRS matrices; faster).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Transforms a direction (no translation).
    Vector3 MultiplyVector(Vector3 v) const;
    // The fourth clip-space component of M * (p, 1), used to tell points behind a camera.
    float ProjectedW(Vector3 p) const;
};

}  // namespace engine
