#include "render/Matrix.h"

#include <cmath>

namespace render {

Matrix identityMatrix() {
    Matrix result;
    for (int i = 0; i < 4; ++i)
        result.m[i][i] = 1.0f;
    return result;
}

Matrix projectionMatrix(float nearPlane, float farPlane, float fieldOfView) {
    const float half = fieldOfView / 2.0f;
    const float scale = std::cos(half) / std::sin(half);
    const float depthScale = farPlane / (farPlane - nearPlane);
    Matrix result;
    result.m[0][0] = scale;
    result.m[1][1] = scale;
    result.m[2][2] = depthScale;
    result.m[2][3] = 1.0f;
    result.m[3][2] = -depthScale * nearPlane;
    return result;
}

namespace {

// A rotation in the plane of rows a and b: the three axis rotations differ
// only in the pair of axes they turn, and in which way round (X turns Y
// towards Z, Y turns Z towards X, Z turns X towards Y).
Matrix planeRotation(float radians, int a, int b) {
    const float c = std::cos(radians), s = std::sin(radians);
    Matrix result = identityMatrix();
    result.m[a][a] = c;
    result.m[a][b] = s;
    result.m[b][a] = -s;
    result.m[b][b] = c;
    return result;
}

} // namespace

Matrix rotateXMatrix(float radians) {
    return planeRotation(radians, 1, 2);
}

Matrix rotateYMatrix(float radians) {
    return planeRotation(radians, 2, 0);
}

Matrix rotateZMatrix(float radians) {
    return planeRotation(radians, 0, 1);
}

Matrix multiply(const Matrix &a, const Matrix &b) {
    Matrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[r][k] * b.m[k][c];
            result.m[r][c] = sum;
        }
    return result;
}

Vector4 transformPoint(float x, float y, float z, const Matrix &m) {
    return {x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0],
            x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1],
            x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2],
            x * m.m[0][3] + y * m.m[1][3] + z * m.m[2][3] + m.m[3][3]};
}

} // namespace render
