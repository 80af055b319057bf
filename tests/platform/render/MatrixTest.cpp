#include "render/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using render::transformPoint;

constexpr float kTolerance = 1e-6f;

void expectPoint(const render::Vector4 &p, float x, float y, float z, float w) {
    EXPECT_NEAR(p.x, x, kTolerance);
    EXPECT_NEAR(p.y, y, kTolerance);
    EXPECT_NEAR(p.z, z, kTolerance);
    EXPECT_NEAR(p.w, w, kTolerance);
}

// In a left-handed system a quarter turn about y takes +z to +x, about x
// takes +y to +z, about z takes +x to +y.
TEST(Matrix, QuarterTurnsFollowTheLeftHandedConvention) {
    const float quarter = std::numbers::pi_v<float> / 2;
    expectPoint(transformPoint(0, 0, 1, render::rotateYMatrix(quarter)), 1, 0, 0, 1);
    expectPoint(transformPoint(0, 1, 0, render::rotateXMatrix(quarter)), 0, 0, 1, 1);
    expectPoint(transformPoint(1, 0, 0, render::rotateZMatrix(quarter)), 0, 1, 0, 1);
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
    const float quarter = std::numbers::pi_v<float> / 2;
    // +z turned about y gives +x, which a turn about z takes to +y.
    const render::Matrix both =
        render::multiply(render::rotateYMatrix(quarter), render::rotateZMatrix(quarter));
    expectPoint(transformPoint(0, 0, 1, both), 0, 1, 0, 1);
}

TEST(Matrix, ProjectionMapsNearAndFarPlanesToDepthZeroAndOne) {
    const float fov = std::numbers::pi_v<float> / 2; // tan(45 degrees) = 1
    const render::Matrix projection = render::projectionMatrix(1.0f, 101.0f, fov);
    const render::Vector4 nearPoint = transformPoint(1, 1, 1, projection);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, 0.0f, kTolerance);
    // At the edge of a 90-degree view x and y reach w.
    EXPECT_NEAR(nearPoint.x / nearPoint.w, 1.0f, kTolerance);
    EXPECT_NEAR(nearPoint.y / nearPoint.w, 1.0f, kTolerance);
    const render::Vector4 farPoint = transformPoint(0, 0, 101, projection);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, kTolerance);
    EXPECT_NEAR(farPoint.w, 101.0f, kTolerance);
}

} // namespace
