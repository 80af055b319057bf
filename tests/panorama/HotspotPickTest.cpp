/*
 * Checks the two steps of hotspot picking apart from each other: turning camera angles into a
 * point on the picture, and finding the element around a point. The second group uses points
 * written by hand, so it does not depend on the first. A pick of 0 means that no hotspot was hit.
 */
#include "panorama/HotspotPick.h"

#include <gtest/gtest.h>

namespace {

using panorama::CameraAngles;
using panorama::HotspotElement;

// The first angle is the pitch and the second the yaw, both in radians; x and y are the expected
// picture point.
struct PointCase {
    const char *label;
    CameraAngles angles;
    int32_t pictureWidth, pictureHeight;
    double x, y;
};

class PickPoint : public ::testing::TestWithParam<PointCase> {};

// x = yaw * width / 6.283184 and y = (1 - (100 tan(6.283184 - pitch) + 350) /
// 700) * height, each rounded half to even (figures worked by hand).
TEST_P(PickPoint, MapsTheViewCentreToThePicture) {
    // 700 is the cylinder height, whose half is the 350 in the formula. At pitch 0 the tangent is
    // practically 0, so y is half the picture height: 617 of 1234.
    const PointCase &c = GetParam();
    const auto point = panorama::pickPoint(c.angles, 700, c.pictureWidth, c.pictureHeight);
    EXPECT_EQ(point.x, c.x);
    EXPECT_EQ(point.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickPoint,
    ::testing::Values(PointCase{"level", {0, 0, 0}, 30720, 7680, 0, 3840},
                      PointCase{"otherHeight", {0, 0, 0}, 30720, 1234, 0, 617},
                      PointCase{"halfTurn", {0, 3.141592f, 0}, 30720, 7680, 15360, 3840},
                      // 3.1415920257 (the yaw in single precision) * 30721 / 6.283184 = 15360.5001
                      PointCase{"roundsToNearest", {0, 3.141592f, 0}, 30721, 7680, 15361, 3840},
                      // tan(6.283184 - 0.5) = -0.5463 -> (1 - 295.37 / 700) * 7000 = 4046.3
                      PointCase{"lookingDown", {0.5f, 0, 0}, 30720, 7000, 0, 4046},
                      PointCase{"lookingUp", {6.283184f - 0.5f, 0, 0}, 30720, 7000, 0, 2954}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(PickHotspot, BoundsAreStrictOnAllFourSides) {
    // The element spans 100 to 150 both ways, and a point on either border is outside.
    const std::vector<HotspotElement> one{{1, true, 100, 100, 50, 50}};
    EXPECT_EQ(panorama::pickHotspot(one, {125, 125}), 1);
    EXPECT_EQ(panorama::pickHotspot(one, {100, 125}), 0);
    EXPECT_EQ(panorama::pickHotspot(one, {150, 125}), 0);
    EXPECT_EQ(panorama::pickHotspot(one, {125, 100}), 0);
    EXPECT_EQ(panorama::pickHotspot(one, {125, 150}), 0);
    // A level view at yaw 0 gives just this point, so an element starting at the left edge is not
    // hit there.
    const std::vector<HotspotElement> atEdge{{1, true, 0, 0, 100, 7680}};
    EXPECT_EQ(panorama::pickHotspot(atEdge, {0, 3840}), 0);
}

TEST(PickHotspot, TheHighestMatchingIndexWins) {
    // (100, 100) lies inside both elements, (10, 10) only inside the first.
    const std::vector<HotspotElement> overlapping{{1, true, 0, 0, 200, 200}, {2, true, 50, 50, 100, 100}};
    EXPECT_EQ(panorama::pickHotspot(overlapping, {100, 100}), 2);
    EXPECT_EQ(panorama::pickHotspot(overlapping, {10, 10}), 1);
}

TEST(PickHotspot, InvisibleElementsAndTheTemplateNeverMatch) {
    // Both elements surround the point; the second would give 1 if its visibility were ignored.
    const std::vector<HotspotElement> elements{{0, true, 0, 0, 200, 200}, {1, false, 0, 0, 200, 200}};
    EXPECT_EQ(panorama::pickHotspot(elements, {100, 100}), 0);
}

} // namespace
