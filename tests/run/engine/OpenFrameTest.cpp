#include "EngineTestGame.h"

#include "engine/ChannelPlayers.h"
#include "engine/FrameOpening.h"
#include "engine/FramesHistory.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "media/FakeSoundPlayer.h"
#include "media/PlayState.h"
#include "project/FrameDescriptions.h"

using fixture::Values;

namespace {

class OpenFrameTest : public EngineTest {
protected:
    // Values 4 to 13 of a frame file: music, entry sound and their switches.
    void writeFrameWithSounds(const QString &frame, bool stopMusic, const QString &music,
                              const QString &entrySound = {}) {
        fixture::FrameFile file;
        file.backgroundKind = 0;
        file.background = "0";
        file.rest = {stopMusic, music, false, 0, "", "", 0, false, false, entrySound};
        builder->writeFrame(frame, file);
    }
};

TEST_F(OpenFrameTest, ANameThatNamesNoFrameShowsItsBoxAndChangesNothing) {
    writeColourFrame("Hall");
    game().OpenFrame("Hall", false, 0, 0);
    struct Case {
        QString name;
        QString sentence;
    } cases[] = {
        {"", " A program link is broken."},
        {"Cellar", " A program link is broken. The frame named \"Cellar\" could not be found. Verify that "
                   "the 'Initial Frame' exists and that the 'Go to another frame' option in the Hotspot "
                   "Properties is linked to an existing frame."},
    };
    for (const Case &c : cases) {
        boxes->clear();
        game().OpenFrame(c.name, false, 0, 0);
        EXPECT_EQ(errorSentences(), QStringList{c.sentence});
        EXPECT_EQ(CurrentFrameName, "Hall");
        EXPECT_EQ(game().FramesHistory().entries(), QStringList{"Hall"});
    }
}

TEST_F(OpenFrameTest, BackgroundIsAColourAPictureOrTiles) {
    builder->writePicture("Frames\\hall.png", QSize(640, 480), Qt::blue);
    builder->writePicture("Frames\\tile.png", QSize(300, 200), Qt::green);
    writeColourFrame("Red", 255);
    fixture::FrameFile picture;
    picture.backgroundKind = 1, picture.background = "hall.png", picture.tiled = false;
    builder->writeFrame("Picture", picture);
    fixture::FrameFile tiled = picture;
    tiled.background = "tile.png", tiled.tiled = true;
    builder->writeFrame("Tiled", tiled);

    game().OpenFrame("Red", false, 0, 0);
    EXPECT_EQ(game().PictureBox->BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(game().PictureBox->Image().pixelColor(10, 10), QColor(255, 0, 0));

    game().OpenFrame("Picture", false, 0, 0);
    EXPECT_EQ(game().PictureBox->Picture().size(), QSize(640, 480));
    EXPECT_EQ(game().PictureBox->Image().pixelColor(639, 479), QColor(Qt::blue));

    game().OpenFrame("Tiled", false, 0, 0);
    const QImage image = game().PictureBox->Image();
    EXPECT_TRUE(game().PictureBox->Picture().isNull());
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 199), QPoint(300, 200), QPoint(639, 479)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(OpenFrameTest, AMissingBackgroundPictureFailsTheFrameAndTheGameGoesOn) {
    fixture::FrameFile broken;
    broken.backgroundKind = 1, broken.background = "gone.png";
    builder->writeFrame("Broken", broken);
    writeColourFrame("Next");

    game().OpenFrame("Broken", false, 0, 0);
    ASSERT_FALSE(errorSentences().isEmpty());
    EXPECT_EQ(errorSentences().last(),
              " Unable to load the frame called 'Broken'. Verify that the 'Initial Frame' exists "
              "and that the 'Go to another frame' option in the Hotspot Properties is linked to "
              "an existing frame. File not found");

    boxes->clear();
    game().OpenFrame("Next", false, 0, 0);
    EXPECT_TRUE(errorSentences().isEmpty());
    EXPECT_EQ(CurrentFrameName, "Next");
}

TEST_F(OpenFrameTest, MusicThatAlreadyPlaysGoesOnUnlessTheFrameStopsIt) {
    builder->writeBytes("Areas\\theme.wav", "RIFF");
    builder->writeBytes("Frames\\door.wav", "RIFF");
    writeFrameWithSounds("A", false, "theme.wav", "door.wav");
    writeFrameWithSounds("B", false, "theme.wav");
    writeFrameWithSounds("C", true, "theme.wav");

    game().OpenFrame("A", false, 0, 0);
    media::FakeSoundPlayer &music = player(game().soundPlayers().SoundChannels[6].iPlayer);
    media::FakeSoundPlayer &effect = player(game().soundPlayers().SoundChannels[7].iPlayer);
    EXPECT_TRUE(music.fileName().endsWith("Areas/theme.wav")) << music.fileName().toStdString();
    EXPECT_EQ(music.playCount(), 0);
    EXPECT_EQ(music.volume(), -1200);
    EXPECT_EQ(music.playState(), media::Playing);
    EXPECT_TRUE(effect.fileName().endsWith("Frames/door.wav"));
    EXPECT_EQ(effect.playCount(), 1);
    EXPECT_EQ(effect.volume(), -800);

    music.clearCalls();
    game().OpenFrame("B", false, 0, 0);
    EXPECT_TRUE(music.calls().isEmpty()) << music.calls().join("|").toStdString();

    game().OpenFrame("C", false, 0, 0);
    EXPECT_EQ(music.calls().first(), "Stop");
    EXPECT_EQ(music.playState(), media::Playing);
}

TEST_F(OpenFrameTest, TheFirstFrameAfterAResetLooksForTheSpecialVariables) {
    builder->writeVariables({"Door"}, {"Reference_All_Controls"});
    resetGame();
    writeColourFrame("A");
    EXPECT_EQ(game().frameOpening().ControlReferencesMode, 0);
    game().OpenFrame("A", false, 0, 0);
    EXPECT_EQ(game().frameOpening().ControlReferencesMode, 2);

    builder->writeVariables({"Door"});
    resetGame();
    game().OpenFrame("A", false, 0, 0);
    EXPECT_EQ(game().frameOpening().ControlReferencesMode, 1);
}

TEST_F(OpenFrameTest, FrameNamesAreKeptAsGiven) {
    writeColourFrame("Hall");
    game().OpenFrame("HALL", false, 0, 0);
    EXPECT_EQ(CurrentFrameName, "HALL");
    EXPECT_EQ(game().FramesHistory().entries(), QStringList{"HALL"});
}

} // namespace
