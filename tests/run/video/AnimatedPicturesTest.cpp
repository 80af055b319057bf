// A hotspot's animated picture made, updated and removed through the game
// window's members, as the hotspot loader and scripts call them.
#include "EngineTestGame.h"
#include "MediaFixtures.h"

#include "core/AniGifElements.h"
#include "forms/ControlArray.h"
#include "game/Game.h"

#include <QFile>

namespace {

class AnimatedPicturesTest : public EngineTest {
public:
    // Qt reports a child widget as visible only while its window is shown. Without show() the
    // check that a missing picture is invisible would pass for any picture.
    void SetUp() override {
        EngineTest::SetUp();
        game().show();
        spin =
            intoTheGame("spin.gif", mediafixtures::writeGif("spin24x16.gif", 24, 16, {Qt::red, Qt::green}));
        other = intoTheGame("other.gif", mediafixtures::writeGif("other10x30.gif", 10, 30,
                                                                 {Qt::blue, Qt::yellow, Qt::white}));
    }
    // The halt flag is cleared before the areas are reset, so a test that ended with the game
    // halted does not carry that state into the clean-up.
    void TearDown() override {
        game().EverythingStopped = false;
        game().ResetFrameAreas();
        EngineTest::TearDown();
    }

    // The picture copied into the game's Areas folder; its full path.
    QString intoTheGame(const QString &name, const QString &made) {
        QFile file(made);
        file.open(QIODevice::ReadOnly);
        builder->writeBytes("Areas\\" + name, file.readAll());
        return builder->path("Areas/" + name);
    }

    // find gives null for an index that is not loaded, which is how the tests tell that a pair is
    // absent.
    AniGifFrame *box(int i) { return game().AniGifBox().find(i); }
    AniGifPicture *gif(int i) { return game().AniGif().find(i); }

    QString spin, other;
};

// Speeds 80 and 1 are kept as given, while 0 and -3 both become 50. Each case uses an index of its
// own, since the pairs made by earlier cases stay loaded through the loop.
TEST_F(AnimatedPicturesTest, NewPairsTakeTheirPlaceSizeAndSpeed) {
    struct Case {
        const char *label;
        int index;
        bool emptyName, missing;
        int speed;
        int returned;
        int speedSet; // 0: no picture loaded
    } cases[] = {
        {"a picture", 2, false, false, 80, 2, 80},
        {"speed 1", 3, false, false, 1, 3, 1},
        {"speed 0", 4, false, false, 0, 4, 50},
        {"negative speed", 5, false, false, -3, 5, 50},
        {"missing file still gives its index", 6, false, true, 10, 6, 0},
        {"empty file name", 7, true, false, 10, 0, 0},
        {"index 0", 0, false, false, 10, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = c.emptyName ? QString() : c.missing ? spin + ".gone" : spin;
        // 60, 75 twips: 4, 5 pixels at 15 twips per pixel.
        EXPECT_EQ(game().AniGifNewWithIndex(c.index, file, 60, 75, c.speed), c.returned);
        // A return of 0 means the request was refused. Index 7 must then have no box; index 0 is
        // left out, as its refusal says nothing about what element 0 holds.
        if (c.returned == 0) {
            if (c.index > 0) EXPECT_EQ(box(c.index), nullptr);
            continue;
        }
        // The box and picture exist even when the file is missing: index 6 is returned, and the
        // pair is placed but left empty.
        ASSERT_NE(box(c.index), nullptr);
        EXPECT_EQ(box(c.index)->pos(), QPoint(4, 5));
        EXPECT_EQ(gif(c.index)->parentWidget(), box(c.index));
        if (c.speedSet == 0) {
            EXPECT_TRUE(gif(c.index)->fileName().isEmpty());
            EXPECT_FALSE(gif(c.index)->isVisible()) << "empty and invisible";
        } else {
            EXPECT_EQ(gif(c.index)->speed(), c.speedSet);
            EXPECT_TRUE(gif(c.index)->isRunning());
            EXPECT_EQ(gif(c.index)->pos(), QPoint(0, 0));
            EXPECT_EQ(box(c.index)->size(), QSize(24, 16)) << "the box takes the picture's size";
        }
    }
    EXPECT_EQ(boxes->count(), 0) << "a missing picture shows no box";
}

TEST_F(AnimatedPicturesTest, UpdatesReplaceOrRemoveThePictureUnlessTheGameIsStopped) {
    ASSERT_EQ(game().AniGifNewWithIndex(3, spin, 0, 0, 20), 3);

    // The new file brings its own size, so the box goes from 24 by 16 to 10 by 30, and speed 0
    // again becomes 50.
    game().AniGifUpdate(3, other, 0);
    EXPECT_EQ(gif(3)->fileName(), other);
    EXPECT_EQ(gif(3)->speed(), 50);
    EXPECT_EQ(box(3)->size(), QSize(10, 30));

    // One replacement and one removal are tried while halted. Had the first got through, the speed
    // would be 90 and the file spin; had the second, the box would be gone.
    game().EverythingStopped = true;
    game().AniGifUpdate(3, spin, 90);
    game().AniGifUpdate(3, QString(), 0);
    game().EverythingStopped = false;
    ASSERT_NE(box(3), nullptr) << "nothing changes while the game is halted";
    EXPECT_EQ(gif(3)->fileName(), other);
    EXPECT_EQ(gif(3)->speed(), 50);

    // The same call that did nothing during the halt now removes both the picture and its box.
    game().AniGifUpdate(3, QString(), 0);
    EXPECT_EQ(box(3), nullptr);
    EXPECT_EQ(gif(3), nullptr);
    EXPECT_EQ(boxes->count(), 0);
}

} // namespace
