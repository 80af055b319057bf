// The caption switch on a shown window of the offscreen platform.
#include "window/clsChangeBorder.h"

#include <gtest/gtest.h>

#include <QWidget>

TEST(ChangeBorder, CaptionOffAndOnKeepsTheWindowShownInPlace) {
    QWidget window;
    window.setGeometry(100, 80, 320, 200);
    window.show();
    clsChangeBorder border;
    border.setClient(&window);
    EXPECT_EQ(border.Client(), &window);
    EXPECT_NE(border.hWnd(), WId(0));
    EXPECT_TRUE(border.BorderVisible());

    border.setBorderVisible(false);
    EXPECT_FALSE(border.BorderVisible());
    // Changing the flags of a shown QWidget hides it, so the visibility check after this one holds
    // only if the border code shows the window again.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isVisible());
    // geometry() leaves the window frame out, so the client area has to stay put whether the
    // caption is on or off.
    EXPECT_EQ(window.geometry(), QRect(100, 80, 320, 200));

    border.setBorderVisible(true);
    EXPECT_TRUE(border.BorderVisible());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(100, 80, 320, 200));
}

// The switch is remembered even with no window to apply it to: the handle is zero, yet
// BorderVisible follows the value set.
TEST(ChangeBorder, WithoutAWindowNothingHappens) {
    clsChangeBorder border;
    border.setClient(nullptr);
    EXPECT_EQ(border.hWnd(), WId(0));
    border.setBorderVisible(false);
    EXPECT_FALSE(border.BorderVisible());
}
