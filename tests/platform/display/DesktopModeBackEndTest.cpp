// The back end that keeps the desktop's mode, on the offscreen platform's
// one 800 x 800 screen.
#include "display/DesktopModeBackEnd.h"

#include <gtest/gtest.h>

using display::ChangeResult;
using display::DesktopModeBackEnd;

TEST(DesktopModeBackEnd, OffersTheDesktopsModeOnlyAndReportsEveryChangeDone) {
    DesktopModeBackEnd backEnd;
    ASSERT_EQ(backEnd.desktopSize(), QSize(800, 800)) << "the offscreen screen";
    const auto stored = backEnd.storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 800);
    EXPECT_EQ(stored->height, 800);
    const auto first = backEnd.mode(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 800);
    // Index 0 holds the single mode, so both neighbours give an empty result; a loop that counts
    // up from 0 ends after one round.
    EXPECT_FALSE(backEnd.mode(1));
    EXPECT_FALSE(backEnd.mode(-1));

    // The 640 x 480 asked for is reported as done although nothing changes: the size read next is
    // still 800 x 800.
    EXPECT_EQ(backEnd.apply({640, 480, 32, 60}, display::kWidthHeightAndFrequency), ChangeResult::Successful);
    EXPECT_EQ(backEnd.desktopSize(), QSize(800, 800));
}
