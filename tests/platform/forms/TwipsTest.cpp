#include "forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Twips, ScreenValueAndOverride) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const int screenValue = forms::TwipsPerPixel();
    EXPECT_EQ(screenValue, qRound(1440 / dpi));
    if (dpi == 96) EXPECT_EQ(screenValue, 15);
    {
        forms::ScopedTwipsPerPixel scoped(12);
        EXPECT_EQ(forms::TwipsPerPixel(), 12);
        {
            forms::ScopedTwipsPerPixel inner(0);
            EXPECT_EQ(forms::TwipsPerPixel(), screenValue);
        }
        EXPECT_EQ(forms::TwipsPerPixel(), 12);
    }
    EXPECT_EQ(forms::TwipsPerPixel(), screenValue);
}

TEST(Twips, Conversions) {
    struct Case {
        int twipsPerPixel;
        int twips;
        int pixels;
    };
    const Case cases[] = {
        {15, 0, 0},     {15, 15, 1}, {15, 7, 0},   {15, 8, 1},      {15, 4800, 320},
        {15, -120, -8}, {15, -7, 0}, {15, -8, -1}, {12, 4800, 400}, {12, 6, 1},
    };
    for (const Case &c : cases) {
        forms::ScopedTwipsPerPixel scoped(c.twipsPerPixel);
        EXPECT_EQ(forms::twipsToPixels(c.twips), c.pixels) << c.twips << " at " << c.twipsPerPixel;
        EXPECT_EQ(forms::pixelsToTwips(c.pixels), c.pixels * c.twipsPerPixel);
    }
    forms::ScopedTwipsPerPixel scoped(15);
    EXPECT_EQ(forms::twipsToPixels(22.5), 2);
    EXPECT_EQ(forms::twipsToPixels(22.4), 1);
}

TEST(Twips, PlacementGoesThroughTwipsPerPixel) {
    QWidget parent;
    QWidget child(&parent);
    for (int twipsPerPixel : {15, 12}) {
        forms::ScopedTwipsPerPixel scoped(twipsPerPixel);
        forms::placeTwips(&child, 1500, 3000, 4800, 300);
        EXPECT_EQ(child.geometry(), QRect(1500 / twipsPerPixel, 3000 / twipsPerPixel, 4800 / twipsPerPixel,
                                          300 / twipsPerPixel));
        EXPECT_EQ(forms::leftTwips(&child), 1500);
        EXPECT_EQ(forms::topTwips(&child), 3000);
        EXPECT_EQ(forms::widthTwips(&child), 4800);
        EXPECT_EQ(forms::heightTwips(&child), 300);
        forms::moveTwips(&child, 0, -60);
        forms::resizeTwips(&child, 60, 60);
        EXPECT_EQ(child.geometry(), QRect(0, -60 / twipsPerPixel, 60 / twipsPerPixel, 60 / twipsPerPixel));
    }
    // A negative size is no size at all.
    forms::ScopedTwipsPerPixel scoped(15);
    forms::resizeTwips(&child, -30, 15);
    EXPECT_EQ(child.size(), QSize(0, 1));
}

} // namespace
