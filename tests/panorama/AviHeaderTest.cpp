#include "AviWriter.h"
#include "PanoramaFixture.h"

#include "panorama/AviHeader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(AviHeader, VideoStreamLengthIsTheFrameCount) {
    EXPECT_EQ(panorama::aviFrameCount(aviFile({250, false, true, 250})), 250u);
    // The video stream's own length wins over the main header's count.
    EXPECT_EQ(panorama::aviFrameCount(aviFile({100, false, true, 250})), 250u);
    // An audio stream before the video stream is passed over.
    EXPECT_EQ(panorama::aviFrameCount(aviFile({0, true, true, 77})), 77u);
}

TEST(AviHeader, WithoutVideoStreamTheMainHeaderCounts) {
    EXPECT_EQ(panorama::aviFrameCount(aviFile({42, true, false, 0})), 42u);
}

TEST(AviHeader, OtherDataIsNoAvi) {
    EXPECT_FALSE(panorama::aviFrameCount(QByteArray()));
    EXPECT_FALSE(panorama::aviFrameCount(QByteArray("RIFF\x04\0\0\0WAVE", 12)));
    EXPECT_FALSE(panorama::aviFrameCount(QByteArray("not a video at all")));
}

// Cut anywhere, the file gives a count only when the header it needs is
// whole, and never reads past the end.
TEST(AviHeader, TruncatedFilesGiveNoCountOrTheCountOfWhatIsWhole) {
    const QByteArray whole = aviFile({250, true, true, 250});
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const QByteArray cut = whole.left(length);
        const auto frames = panorama::aviFrameCount(cut);
        if (frames) EXPECT_TRUE(*frames == 250u) << length;
    }
    EXPECT_FALSE(panorama::aviFrameCount(whole.left(40)));
}

TEST(AviHeader, HugeChunkSizesAreBoundedByTheData) {
    QByteArray file = aviFile({250, false, true, 250});
    // The header list claims far more than there is.
    file[16] = char(0xff);
    file[17] = char(0xff);
    file[18] = char(0xff);
    file[19] = char(0x7f);
    EXPECT_EQ(panorama::aviFrameCount(file), 250u);
}

class AviMember : public PanoramaTest {};

TEST_F(AviMember, CountsTheFramesOfAFileAndGivesZeroForAMissingOne) {
    QTemporaryDir dir;
    QFile file(dir.filePath("Intro.avi"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aviFile({250, false, true, 250}));
    file.close();
    EXPECT_EQ(
        call("AVIGetNumberOfFrames", {automation::Variant::fromString(dir.filePath("INTRO.AVI"))}).toInt32(),
        250);
    EXPECT_EQ(
        call("AVIGetNumberOfFrames", {automation::Variant::fromString(dir.filePath("none.avi"))}).toInt32(),
        0);
    QFile broken(dir.filePath("broken.avi"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF");
    broken.close();
    EXPECT_EQ(call("AVIGetNumberOfFrames", {automation::Variant::fromString(broken.fileName())}).toInt32(),
              0);
}

} // namespace
