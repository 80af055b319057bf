#include "StartupFixture.h"

#include "common/StopRoutines.h"
#include "project/MediaFiles.h"

#include "forms/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

TEST(MakeEncryptedFileName, ScrambledNamesWithTheDefaultCodes) {
    struct Case {
        QString path;
        bool noMix, media;
        QString expected;
    };
    const Case cases[] = {
        // Mixed with the first three letters, lower-cased.
        {"a.bmp", false, false, "a.357"},
        {"Frames\\Picture.BMP", false, false, "Frames\\Picture.330"},
        {"Frames\\picture.bmp", false, false, "Frames\\picture.330"},
        {"Frames\\Hall.jpg", true, false, "Frames\\Hall.014"},
        // A negative mix is taken as its absolute value; three digits at least.
        {"!~!.cur", false, false, "!~!.072"},
        // A mixed name may have four digits.
        {QStringLiteral("\u00ff \u00ff.bmp"), false, false, QStringLiteral("\u00ff \u00ff.1001")},
        // Sound and video only with the media flag.
        {"Areas\\song.wav", false, true, "Areas\\song.370"},
        {"Areas\\song.wav", false, false, "Areas\\song.wav"},
        // No code: unchanged.
        {"Frames\\x.jpeg", false, true, "Frames\\x.jpeg"},
        {"Frames\\x.txt", false, true, "Frames\\x.txt"},
        {"Frames\\.bmp", false, false, "Frames\\.bmp"},
        {"Frames\\", false, false, "Frames\\"},
        {"", false, false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MakeEncryptedFileName(c.path, c.noMix, c.media), c.expected)
            << c.path.toStdString() << " " << c.noMix << c.media;
}

class ResolveMediaFileTest : public StartupTest {
protected:
    ResolveMediaFileTest() {
        game.writePicture("Frames\\Plain.bmp", QSize(4, 4), Qt::red);
        game.writePicture("Frames\\Mixed.366", QSize(4, 4), Qt::red, "bmp");
        game.writePicture("Frames\\Unmixed.014", QSize(4, 4), Qt::red, "jpg");
        game.writeBytes("Areas\\Song.370", "RIFF");
        game.writeBytes("Areas\\Tune.031", "RIFF");
    }
    ~ResolveMediaFileTest() override { InstallStoppableGame(nullptr); }

    // The candidate as the box names it, with "/" throughout.
    QString missingWarning(const QString &shownCandidate) {
        return UiStrings[UiText::kFileMissing] + QStringLiteral("\n") + shownCandidate +
               QStringLiteral("\n\n") + UiStrings[UiText::kFileMayHaveMoved];
    }
};

TEST_F(ResolveMediaFileTest, FindsPlainAndScrambledNames) {
    const QString frames = ProjectFolders.FramesFolder;
    const QString areas = ProjectFolders.AreasFolder;
    struct Case {
        QString path, expected;
    };
    const Case cases[] = {
        {frames + "Plain.bmp", frames + "Plain.bmp"}, {frames + "PLAIN.BMP", frames + "PLAIN.BMP"},
        {frames + "Mixed.bmp", frames + "Mixed.366"}, {frames + "Unmixed.jpg", frames + "Unmixed.014"},
        {areas + "Song.wav", areas + "Song.370"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolveMediaFile(c.path), c.expected) << c.path.toStdString();
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ResolveMediaFileTest, MissingFilesWarnUnlessTheGameIsStopped) {
    const QString tune = ProjectFolders.AreasFolder + "Tune.wav";
    // A sound is never stored under its unmixed name: the last candidate, the
    // path itself outside a multi-CD game, comes back with the warning.
    EXPECT_EQ(ResolveMediaFile(tune), tune);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, missingWarning(game.path("Areas/Tune.wav")));
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbExclamation);

    EXPECT_EQ(ResolveMediaFile(""), "");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().prompt, missingWarning(""));

    // A game window that is stopped.
    class StoppedGame final : public StoppableGame {
    public:
        void EndMovieWaits() override {}
        void StopTimersAndMedia() override {}
        void HideGameArea() override {}
        void ShowMenus() override {}
        bool IsStopped() const override { return true; }
    } stopped;
    InstallStoppableGame(&stopped);
    EXPECT_EQ(ResolveMediaFile(tune), tune);
    EXPECT_EQ(boxes.count(), 2);
}

// A game's media names lead into its own folder only: a picture beside the
// game folder, named by ".." or by its absolute path, is missing.
TEST_F(ResolveMediaFileTest, FilesOutsideTheGameFolderAreMissing) {
    fixture::GameFolderBuilder outside;
    outside.writePicture("Secret.bmp", QSize(4, 4), Qt::red);
    const QString upward = ProjectFolders.FramesFolder + "..\\..\\" +
                           QFileInfo(outside.path("")).dir().dirName() + "\\Secret.bmp";
    for (const QString &path : {upward, outside.path("Secret.bmp")}) {
        boxes.clear();
        EXPECT_EQ(ResolveMediaFile(path), path);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().prompt.startsWith(UiStrings[UiText::kFileMissing]))
            << boxes.last().prompt.toStdString();
    }
}

} // namespace
