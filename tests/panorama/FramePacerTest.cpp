#include "panorama/FramePacer.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace {

using panorama::FramePacer;

constexpr qint64 kMs = 1000000; // nanoseconds

struct RateCase {
    const char *name;
    double refreshRate;
    qint64 expectedInterval;
};

class FramePacerRates : public ::testing::TestWithParam<RateCase> {};

// One frame a refresh; a screen that reports no rate counts as 60 Hz.
TEST_P(FramePacerRates, DrawsOneFrameARefresh) {
    FramePacer pacer;
    pacer.setRefreshRate(GetParam().refreshRate);
    EXPECT_EQ(pacer.frameInterval(), GetParam().expectedInterval);
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacerRates,
                         ::testing::Values(RateCase{"Hz60", 60, 16666666}, RateCase{"Hz240", 240, 4166666},
                                           RateCase{"Hz144", 144, 6944444}, RateCase{"NoRate", 0, 16666666},
                                           RateCase{"NegativeRate", -1, 16666666}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FramePacer, TheFirstFrameIsDueAtOnceTheNextARefreshLater) {
    FramePacer pacer;
    pacer.setRefreshRate(60);
    EXPECT_TRUE(pacer.frameDue(5 * kMs));
    pacer.frameDrawn(5 * kMs);
    EXPECT_FALSE(pacer.frameDue(6 * kMs));
    EXPECT_EQ(pacer.timeToNextFrame(6 * kMs), 5 * kMs + 16666666 - 6 * kMs);
    EXPECT_FALSE(pacer.frameDue(5 * kMs + 16666665));
    EXPECT_TRUE(pacer.frameDue(5 * kMs + 16666666));
    EXPECT_EQ(pacer.timeToNextFrame(30 * kMs), 0);
}

// A frame drawn a little late keeps the beat, so that the frames still come
// at the refresh rate on average.
TEST(FramePacer, ALateFrameKeepsTheBeat) {
    FramePacer pacer;
    pacer.setRefreshRate(100);
    pacer.frameDrawn(0);
    pacer.frameDrawn(13 * kMs); // due at 10 ms, drawn 3 ms late
    EXPECT_FALSE(pacer.frameDue(19 * kMs));
    EXPECT_TRUE(pacer.frameDue(20 * kMs));
}

// After a long host event the missed frames are not drawn in a burst.
TEST(FramePacer, ALoopThatFellBehindStartsANewBeat) {
    FramePacer pacer;
    pacer.setRefreshRate(100);
    pacer.frameDrawn(0);
    pacer.frameDrawn(95 * kMs); // due at 10 ms
    EXPECT_FALSE(pacer.frameDue(100 * kMs));
    EXPECT_TRUE(pacer.frameDue(105 * kMs));
}

// The rate is the one of the screen that shows the panorama.
TEST(FramePacer, ReadsTheRefreshRateOfTheWindowsScreen) {
    QWidget window;
    ASSERT_NE(window.screen(), nullptr);
    const double reported = window.screen()->refreshRate();
    EXPECT_EQ(panorama::refreshRateOf(&window), reported);
    EXPECT_EQ(panorama::refreshRateOf(nullptr), panorama::kDefaultRefreshRate);
}

} // namespace
