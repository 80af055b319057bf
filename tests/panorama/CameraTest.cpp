#include "panorama/Camera.h"
#include "panorama/Cylinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using panorama::CameraAngles;

// atan(H / 200) - 0.54 in double precision, as a calculator gives it.
TEST(Camera, MaximumVerticalAngleForTheHeightLimits) {
    EXPECT_NEAR(panorama::CalculateMaximumVerticalAngle(700), 0.75249667, 1e-8);
    EXPECT_NEAR(panorama::CalculateMaximumVerticalAngle(12000), 1.0141312, 1e-7);
    // Rounded to single precision, as the pitch clamp uses it.
    EXPECT_EQ(float(panorama::CalculateMaximumVerticalAngle(700)), 0.75249667f);
}

struct RequestCase {
    const char *label;
    float request; // the argument minus its offset
    panorama::HORIZONTAL_VERTICAL kind;
    double expectedStored;   // yaw, or the stored pitch
    double expectedVertical; // the pitch with up positive
};

class CameraRequests : public ::testing::TestWithParam<RequestCase> {};

// SetHorizontalAngle(degrees + 1), SetVerticalAngle(fraction + 2): the
// frame hands the request less its offset to SetCameraAngle.
TEST_P(CameraRequests, StoreTheAngleTheRequestEncodes) {
    const RequestCase &c = GetParam();
    const CameraAngles angles = panorama::SetCameraAngle({}, c.request, c.kind, 700);
    const double maximum = 0.7524966677897853;
    if (c.kind == panorama::HORIZONTAL) {
        EXPECT_NEAR(angles.yaw, c.expectedStored, 1e-6);
    } else {
        EXPECT_NEAR(angles.pitch, c.expectedStored, 1e-6);
        EXPECT_NEAR(panorama::verticalCameraAngle(angles.pitch), c.expectedVertical * maximum, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraRequests,
    ::testing::Values(RequestCase{"yaw90", 90, panorama::HORIZONTAL, 3.141592 / 2, 0},
                      RequestCase{"yaw0", 0, panorama::HORIZONTAL, 0, 0},
                      RequestCase{"yaw360", 360, panorama::HORIZONTAL, 6.283184, 0},
                      RequestCase{"fullyUp", 1, panorama::VERTICAL, 6.283184 - 0.7524966677897853, 1},
                      RequestCase{"fullyDown", -1, panorama::VERTICAL, 0.7524966677897853, -1},
                      RequestCase{"level", 0, panorama::VERTICAL, 6.283184, 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Camera, PitchStaysWithinTheMaximumUpAndDown) {
    const float maximum = float(0.7524966677897853);
    CameraAngles down = panorama::RotateCamera({}, {2.0f, 0, 0}, 700);
    EXPECT_EQ(down.pitch, maximum);
    CameraAngles up = panorama::RotateCamera({}, {-2.0f, 0, 0}, 700);
    EXPECT_EQ(up.pitch, float(double(6.283184f) - double(maximum)));
    EXPECT_NEAR(panorama::verticalCameraAngle(up.pitch), maximum, 1e-6);
    // Within the range the pitch moves freely.
    CameraAngles small = panorama::RotateCamera({}, {0.25f, 0, 0}, 700);
    EXPECT_EQ(small.pitch, 0.25f);
}

TEST(Camera, YawWrapsPastAFullTurn) {
    CameraAngles turned = panorama::RotateCamera({0, 6.2f, 0}, {0, 0.2f, 0}, 700);
    EXPECT_NEAR(turned.yaw, 6.4 - 6.283184, 1e-5);
    CameraAngles back = panorama::RotateCamera({0, 0.1f, 0}, {0, -0.2f, 0}, 700);
    EXPECT_NEAR(back.yaw, 6.283184 - 0.1, 1e-5);
}

TEST(Camera, LevelPitchReadsAsZeroWhetherStoredAsZeroOrAFullTurn) {
    EXPECT_EQ(panorama::verticalCameraAngle(0.0f), 0.0);
    EXPECT_EQ(panorama::verticalCameraAngle(6.283184f), 0.0);
    EXPECT_NEAR(panorama::verticalCameraAngle(0.5f), -0.5, 1e-7);
}

// The camera looks along (sin yaw cos pitch, -sin pitch, cos yaw cos pitch):
// that direction must come out of the view transform as straight ahead.
TEST(Camera, ViewLooksAlongTheCameraDirection) {
    for (const CameraAngles angles :
         {CameraAngles{0, 0, 0}, CameraAngles{0.3f, 1.0f, 0}, CameraAngles{6.0f, 4.0f, 0}}) {
        const double p = angles.pitch, y = angles.yaw;
        const render::Vector4 ahead =
            render::transformPoint(float(std::sin(y) * std::cos(p)), float(-std::sin(p)),
                                   float(std::cos(y) * std::cos(p)), panorama::viewMatrix(angles));
        EXPECT_NEAR(ahead.x, 0, 1e-5);
        EXPECT_NEAR(ahead.y, 0, 1e-5);
        EXPECT_NEAR(ahead.z, 1, 1e-5);
    }
}

TEST(Cylinder, StripsCoverTheWallWithThePictureNotMirrored) {
    const auto strips = panorama::BuildCylinder({100, 700, 100}, panorama::kStripCount);
    ASSERT_EQ(strips.size(), 254u);
    // Strip 0 starts at angle 0 (+z) with the picture's left edge, top row up.
    EXPECT_FLOAT_EQ(strips[0][0].x, 0);
    EXPECT_FLOAT_EQ(strips[0][0].z, 100);
    EXPECT_FLOAT_EQ(strips[0][0].y, 350);
    EXPECT_FLOAT_EQ(strips[0][2].y, -350);
    EXPECT_EQ(strips[0][0].tu, 0.0f);
    EXPECT_EQ(strips[0][0].tv, 0.0f);
    EXPECT_EQ(strips[0][2].tv, 1.0f);
    // Going round towards +x the picture goes right.
    EXPECT_GT(strips[0][1].x, 0);
    EXPECT_GT(strips[0][1].tu, strips[0][0].tu);
    // The last strip closes the ring at u = 1.
    EXPECT_EQ(strips[253][1].tu, 1.0f);
    EXPECT_NEAR(strips[253][1].z, 100, 1e-3);
}

} // namespace
