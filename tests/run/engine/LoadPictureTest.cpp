#include "GameFolderBuilder.h"

#include "core/LoadPicture.h"

#include "automation/VbError.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A picture file that changes while the game runs, so large that its new
// version no longer fits beside the old one in the picture cache (64 MB and
// 73.6 MB of pixels, beyond its 128 MiB): the new picture comes back, and the
// one a caller still holds stays whole.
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

TEST(LoadPicture, MissingAndUnreadableFilesRaiseTheirErrors) {
    fixture::GameFolderBuilder game;
    game.writeText("Frames\\Text.bmp", "no picture");
    const struct {
        const char *name;
        QString path;
        int number;
    } cases[] = {
        {"missing", game.path("Frames\\Missing.bmp"), automation::errc::FileNotFound},
        {"not a picture", game.path("Frames\\Text.bmp"), automation::errc::InvalidPicture},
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
