#include "render/Surface.h"

#include <gtest/gtest.h>

namespace {

TEST(Surface, ZeroOrNegativeSizesCannotBeCreated) {
    EXPECT_FALSE(render::Surface::create(0, 10));
    EXPECT_FALSE(render::Surface::create(10, 0));
    EXPECT_FALSE(render::Surface::create(-1, 5));
    EXPECT_FALSE(render::Surface::fromImage(QImage()));
    const auto surface = render::Surface::create(3, 2);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->image().pixel(2, 1), qRgb(0, 0, 0));
}

TEST(Surface, StretchCopyTakesTheNearestPixelAndClipsToTheTarget) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(10, 0, 0));
    source.setPixel(1, 0, qRgb(20, 0, 0));
    source.setPixel(0, 1, qRgb(30, 0, 0));
    source.setPixel(1, 1, qRgb(40, 0, 0));
    auto target = render::Surface::create(4, 3);
    ASSERT_TRUE(target);
    // Doubled into a 4x4 area of which the bottom row falls outside.
    target->blt(QRect(0, 0, 4, 4), source, source.rect());
    const QRgb expected[3][4] = {{qRgb(10, 0, 0), qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(20, 0, 0)},
                                 {qRgb(10, 0, 0), qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(20, 0, 0)},
                                 {qRgb(30, 0, 0), qRgb(30, 0, 0), qRgb(40, 0, 0), qRgb(40, 0, 0)}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target->image().pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(Surface, SameSizeCopyLandsAtTheTargetRectangle) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(1, 2, 3));
    source.setPixel(1, 0, qRgb(4, 5, 6));
    auto target = render::Surface::create(4, 2);
    ASSERT_TRUE(target);
    target->blt(QRect(2, 1, 2, 1), source, QRect(0, 0, 2, 1));
    EXPECT_EQ(target->image().pixel(2, 1), qRgb(1, 2, 3));
    EXPECT_EQ(target->image().pixel(3, 1), qRgb(4, 5, 6));
    EXPECT_EQ(target->image().pixel(1, 1), qRgb(0, 0, 0));
}

} // namespace
