/*
 * Compares forms::blendConstantAlpha with a floating-point reference over alphas from 0 to 255,
 * and checks that a smaller source changes only the area both images share.
 */
#include "forms/AlphaBlend.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

QImage Filled(QColor colour, QSize size = QSize(3, 2)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The blend as the drawing documentation states it: source x alpha / 255 +
// destination x (1 - alpha / 255), rounded to the nearest integer.
int Expected(int source, int destination, int alpha) {
    // Red 200 over 10 at alpha 64 gives 50.196 + 7.490 = 57.686; adding 0.5 and rounding down
    // makes it 58.
    return static_cast<int>(std::floor(source * (alpha / 255.0) + destination * (1 - alpha / 255.0) + 0.5));
}

TEST(AlphaBlendTest, EveryChannelMovesFromTheDestinationToTheSourceWithTheAlpha) {
    const QColor source(200, 17, 255);
    const QColor destination(10, 240, 0);
    for (int alpha : {0, 1, 64, 127, 128, 200, 254, 255}) {
        QImage image = Filled(destination);
        forms::blendConstantAlpha(image, Filled(source), alpha);
        // The last pixel of the 3 x 2 image, so a blend that stops a row or column short shows up.
        const QColor result = image.pixelColor(2, 1);
        EXPECT_EQ(result.red(), Expected(200, 10, alpha)) << alpha;
        EXPECT_EQ(result.green(), Expected(17, 240, alpha)) << alpha;
        EXPECT_EQ(result.blue(), Expected(255, 0, alpha)) << alpha;
    }
}

TEST(AlphaBlendTest, OnlyTheSharedAreaIsTouched) {
    QImage image = Filled(Qt::red, QSize(4, 4));
    // The source covers columns 0 to 1 and rows 0 to 2: (1, 2) is its last pixel, (2, 0) lies just
    // right of it and (0, 3) just below.
    forms::blendConstantAlpha(image, Filled(Qt::blue, QSize(2, 3)), 255);
    EXPECT_EQ(image.pixelColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 3), QColor(Qt::red));
}

} // namespace
