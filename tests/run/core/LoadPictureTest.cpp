#include "GameFolderBuilder.h"

#include "core/LoadPicture.h"

#include "automation/VbError.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture file that changes while the game runs, both versions large (64 MB
// and 73.6 MB of pixels): the new picture comes back, and the one a caller
// still holds stays whole.
TEST(LoadPicture, AChangedPictureThatOverflowsTheCacheIsReadAnew) {
    fixture::GameFolderBuilder game;
    game.writePicture("Frames\\Big.png", QSize(4000, 4000), Qt::red, "png");
    const QImage first = LoadPicture(game.path("Frames\\Big.png"));
    ASSERT_EQ(first.size(), QSize(4000, 4000));

    game.writePicture("Frames\\Big.png", QSize(4000, 4600), Qt::blue, "png");
    const QImage second = LoadPicture(game.path("Frames\\Big.png"));
    EXPECT_EQ(second.size(), QSize(4000, 4600));
    EXPECT_EQ(second.pixelColor(10, 4500), QColor(Qt::blue));
    EXPECT_EQ(first.pixelColor(10, 10), QColor(Qt::red));
}

// 512x512 pictures of 32 bits: one MiB each, four to the cache's bound.
constexpr int kSide = 512;
constexpr qint64 kPictureBytes = kSide * kSide * 4;
static_assert(kUnusedPicturesLimitBytes == 4 * kPictureBytes);

// Pictures no one holds stay within the bound however many frames are shown;
// one a box still shows is never dropped and counts nothing.
TEST(LoadPicture, PicturesNoOneShowsStayWithinTheCacheBound) {
    fixture::GameFolderBuilder game;
    game.writePicture("Frames\\Shown.png", QSize(kSide, kSide), Qt::green, "png");
    const QImage shown = LoadPicture(game.path("Frames\\Shown.png"));
    for (int n = 0; n < 10; ++n) {
        const QString name = QString("Frames\\Picture%1.png").arg(n);
        game.writePicture(name, QSize(kSide, kSide), QColor::fromHsv(n * 30, 200, 200), "png");
        LoadPicture(game.path(name));
        EXPECT_LE(UnusedCachedPictureBytes(), kUnusedPicturesLimitBytes) << n;
    }
    // The last four are kept; the shown one is the same picture, not read again.
    EXPECT_EQ(UnusedCachedPictureBytes(), 4 * kPictureBytes);
    EXPECT_EQ(LoadPicture(game.path("Frames\\Shown.png")).cacheKey(), shown.cacheKey());
}

// A picture dropped from the cache is read again, pixel for pixel the same.
TEST(LoadPicture, ADroppedPictureIsReadAgainTheSame) {
    fixture::GameFolderBuilder game;
    QImage pattern(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pattern.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    game.writePicture("Frames\\Pattern.png", pattern, "png");
    const qint64 firstKey = LoadPicture(game.path("Frames\\Pattern.png")).cacheKey();
    for (int n = 0; n < 5; ++n) {
        const QString name = QString("Frames\\Other%1.png").arg(n);
        game.writePicture(name, QSize(kSide, kSide), Qt::gray, "png");
        LoadPicture(game.path(name));
    }
    const QImage again = LoadPicture(game.path("Frames\\Pattern.png"));
    EXPECT_NE(again.cacheKey(), firstKey);
    EXPECT_EQ(again, pattern);
}

TEST(LoadPicture, MissingAndUnreadableFilesRaiseTheirErrors) {
    fixture::GameFolderBuilder game;
    game.writeText("Frames\\Text.bmp", "no picture");
    const struct {
        const char *name;
        QString path;
        int number;
    } cases[] = {
        {"missing", game.path("Frames\\Missing.bmp"), automation::errc::kFileNotFound},
        {"a folder", game.path("Frames"), automation::errc::kFileNotFound},
        {"not a picture", game.path("Frames\\Text.bmp"), automation::errc::kInvalidPicture},
    };
    for (const auto &c : cases) {
        try {
            LoadPicture(c.path);
            ADD_FAILURE() << c.name;
        } catch (const automation::VbError &error) {
            EXPECT_EQ(error.number(), c.number) << c.name;
        }
    }
}

} // namespace
