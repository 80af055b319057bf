// The real video player over the game area under the offscreen platform: a
// picture of the video where the action placed it, and a file it cannot
// read.
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "MediaFixtures.h"

#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/FrameDescriptions.h"
#include "video/OneTimeVideo.h"

#include <QFile>
#include <QTimer>

namespace {

// Wide margins on each channel, because encoding and colour conversion shift a pure red a little.
// The black frame behind the video fails already on the red channel.
bool IsRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

class VideoCaptureTest : public EngineTest {
protected:
    // The open frame is black and has one hotspot: any red in a capture can come only from the
    // video, and the hotspot gives the test's action record its place.
    void SetUp() override {
        EngineTest::SetUp();
        writeColourFrame("Room"); // black
        writeHotspots("Room", {Hotspot{}});
        game().OpenFrame("Room", false, 0, 0);
    }
};

TEST_F(VideoCaptureTest, TheVideoShowsAtItsPlaceOverTheGameArea) {
    const QString red =
        mediafixtures::encode("red2s.avi", "color=c=red:size=32x24:rate=25:duration=2", "avi");
    // Without an encoder there is no clip to play, which says nothing about the player, so the
    // test is skipped and does not fail.
    if (red.isEmpty()) GTEST_SKIP() << "no video encoder available";
    QFile file(red);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    builder->writeBytes("Frames\\red.avi", file.readAll());
    fixture::ActionRecordValues r;
    r.playVideo = 1;
    r.videoFile = "red.avi";
    r.videoOwnSizeAt = true;
    r.videoLeft = 100;
    r.videoTop = 50;
    fixture::writeHotspotActions(*builder, "Room", {r});
    game().show();

    // Looks at the game area while the action waits for the video, and ends
    // the wait once a picture of it was seen.
    QImage seen;
    QTimer look;
    look.setInterval(20);
    // The slot can run only while MakeActionAndConsequences, called below on the same thread,
    // processes events during its wait. Setting StopMovie from here lets that call return before
    // the two seconds of the clip are over.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying()) return;
        const QImage capture = game().PictureBox->grab().toImage();
        // The middle of the picture: 100 + 32 / 2 = 116 and 50 + 24 / 2 = 62.
        if (IsRed(capture.pixelColor(116, 62))) {
            seen = capture;
            game().StopMovie = true;
        }
    });
    look.start();
    game().MakeActionAndConsequences(1, 0, false);
    look.stop();

    ASSERT_FALSE(seen.isNull()) << "no picture of the video was seen; "
                                << errorSentences().join("|").toStdString();
    // The first and last pixel of the picture: 100 + 32 - 1 = 131 and 50 + 24 - 1 = 73.
    for (QPoint inside : {QPoint(100, 50), QPoint(131, 73)})
        EXPECT_TRUE(IsRed(seen.pixelColor(inside))) << inside.x() << "," << inside.y();
    // One pixel beyond the left, top, right and bottom edge in turn, then a point far from the
    // video. A picture shifted or scaled by a single pixel fails here.
    for (QPoint outside : {QPoint(99, 50), QPoint(100, 49), QPoint(132, 73), QPoint(131, 74), QPoint(5, 5)})
        EXPECT_FALSE(IsRed(seen.pixelColor(outside))) << outside.x() << "," << outside.y();
    EXPECT_FALSE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
}

TEST_F(VideoCaptureTest, AFileThePlayerCannotReadShowsTheBoxAndTheGameGoesOn) {
    // The length is given because the zero bytes would end a plain C string: 4 + 4 + 13 = 21. The
    // literal is split because the A of AVI is a hex digit and would otherwise join the last
    // escape.
    builder->writeBytes("Frames\\broken.avi", QByteArray("RIFF\x10\x00\x00\x00"
                                                         "AVI junk junk",
                                                         21));
    game().PlayMovieWithStop("broken.avi", game().PictureBox, false, 0, 0, 0, 0);
    EXPECT_FALSE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
    // An assertion, since first() below must not be called on an empty list.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(errorSentences().first().startsWith(
        " Error while attempting to play the following video file: \"broken.avi\". "))
        << errorSentences().first().toStdString();
    game().StopOneTimeVideoPlayer();
}

} // namespace
