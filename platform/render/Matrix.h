#pragma once

namespace render {

// A 4x4 matrix in the convention of the panorama's 3D interface: points are
// row vectors multiplied from the left (p' = p * M), the coordinate system is
// left-handed (x right, y up, z into the screen), and element m[r][c] is row
// r + 1, column c + 1. All arithmetic is single precision so that every
// machine computes the same pixels.
struct Matrix {
    float m[4][4] = {};
};

Matrix identityMatrix();

// The perspective projection with equal scale on both axes: field of view
// `fieldOfView` (radians) and the near and far planes; depth maps to 0 at the
// near plane and 1 at the far one, and w carries the view-space depth.
Matrix projectionMatrix(float nearPlane, float farPlane, float fieldOfView);

// Rotations by `radians` about the x, y and z axes, each clockwise when
// looking along the axis towards the origin.
Matrix rotateXMatrix(float radians);
Matrix rotateYMatrix(float radians);
Matrix rotateZMatrix(float radians);

// a * b: a point transformed by the product is transformed by a, then by b.
Matrix multiply(const Matrix &a, const Matrix &b);

// A point (x, y, z, 1) transformed by m.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};
Vector4 transformPoint(float x, float y, float z, const Matrix &m);

} // namespace render
