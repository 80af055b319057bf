/*
 * Checks a video that loops on a hotspot: where it lies, when it plays, where presses on it go,
 * how it waits for a transition and what a video file that is not there costs. The fixture writes
 * a short video, two variables and the colour frame F. The tests then write hotspot records for F
 * and open it with OpenFrame, which builds the hotspot elements, the video containers and their
 * players. Records must be on disk before that call. The variable Show decides visibility, and
 * ShowOrNotShowAreas applies a changed value to the open frame.
 */
#include "ActionFixtures.h"
#include "EngineTestGame.h"
#include "ManualClock.h"
#include "MediaFixtures.h"

#include "engine/GameInput.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "media/PlayState.h"
#include "media/VideoPlayer.h"
#include "presentation/FrameTransitions.h"
#include "project/UiStrings.h"

#include <QFile>
#include <QTest>

#include <chrono>

namespace {

// Hotspot rectangle in the file: 10, 20 pixels, 40 × 30 pixels (1/15 pixel
// units); its element sits 2 pixels inside on every side.
constexpr int kLeft = 150, kTop = 300, kWidth = 600, kHeight = 450;
// 150 / 15 + 2 = 12 and 300 / 15 + 2 = 22 give the corner; 600 / 15 - 4 = 36 and 450 / 15 - 4 = 26
// give the size.
const QRect kAreaPixels(12, 22, 36, 26);

class LoopingVideoHotspotTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already use builder and game().
        EngineTest::SetUp();
        const QString video = mediafixtures::aviRed400ms(); // 32 × 24 pixels
        // A skip or a failed assertion in SetUp keeps the test body from running, so no test looks
        // for a video that was never written.
        if (video.isEmpty()) GTEST_SKIP() << "no video encoder available";
        QFile file(video);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        builder->writeBytes("Frames\\loop.avi", file.readAll());
        builder->writeVariables({"Show", "Pressed"});
        resetGame();
        // Set after resetGame, since a reset starts variables at 0 and the hotspots would then
        // open hidden.
        game().ChangeVariableValue("Show", 1, true);
        writeColourFrame("F");
    }

    // A looping-video hotspot shown while "Show" is 1; `sizeMode` 0 keeps the
    // video's own size. Play count 0 repeats without end, so a playing video
    // stays playing while the test looks.
    static fixture::Values loopingRecord(const QString &videoFile, int sizeMode) {
        Hotspot h;
        h.left = kLeft;
        h.top = kTop;
        h.width = kWidth;
        h.height = kHeight;
        // With conditions off the name lists are not evaluated, and Show would have no effect.
        h.conditionsOn = 1;
        h.mustBeOne = {"Show"};
        HotspotRecord record = hotspotRecord(h);
        record.LoopingVideoOn = fixture::variant(true);
        record.LoopingVideoFile = fixture::variant(videoFile);
        record.VideoSize = fixture::variant(sizeMode);
        record.VideoPlayCount = fixture::variant(0);
        return recordValues(record);
    }

    forms::PictureBox &container(int i) { return game().LoopingVideoContainer().at(i); }
    // Finds the player by its object name, LoopingVideoControl1 for hotspot 1. The result is null
    // when the container has no such child, so check it before use where that can happen.
    media::VideoPlayer *video(int i) {
        return container(i).findChild<media::VideoPlayer *>(QStringLiteral("LoopingVideoControl") +
                                                            QString::number(i));
    }
};

TEST_F(LoopingVideoHotspotTest, TheVideoSitsOnItsHotspotAndPlaysOrStopsWithItsVisibility) {
    struct Case {
        int sizeMode;
        QSize containerPixels;
    } cases[] = {
        {1, kAreaPixels.size()}, // the hotspot's size
        {0, QSize(32, 24)},      // the video's own size
    };
    // Both hotspots use the same file and rectangle and differ in size mode alone, so two players
    // of one file run side by side. Elements count from 1 and cases from 0, hence cases[i - 1]
    // below.
    builder->writeRecords("FramesData\\F.fm2", {loopingRecord("loop.avi", cases[0].sizeMode),
                                                loopingRecord("loop.avi", cases[1].sizeMode)});

    game().OpenFrame("F", false, 0, 0);

    ASSERT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game().Area().at(i).geometry(), kAreaPixels);
        EXPECT_EQ(game().Area().at(i).WhatsThisHelpID, -1);
        EXPECT_EQ(container(i).parentWidget(), static_cast<QWidget *>(game().PictureBox));
        // The container keeps the corner of the hotspot's element in both modes; only its size
        // follows the mode, 36 × 26 or 32 × 24.
        EXPECT_EQ(container(i).geometry(), QRect(kAreaPixels.topLeft(), cases[i - 1].containerPixels));
        ASSERT_NE(video(i), nullptr);
        // Coordinates here are relative to the container, which the video fills from 0, 0.
        EXPECT_EQ(video(i)->geometry(), QRect(QPoint(0, 0), cases[i - 1].containerPixels));
        EXPECT_FALSE(container(i).isHidden());
        EXPECT_EQ(video(i)->playState(), media::Playing);
    }

    // Hiding has to stop the player too: the play count is endless, so it would not stop by
    // itself.
    game().ChangeVariableValue("Show", 0, true);
    game().ShowOrNotShowAreas();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(container(i).isHidden()) << i;
        EXPECT_EQ(video(i)->playState(), media::Stopped) << i;
    }

    game().ChangeVariableValue("Show", 1, true);
    game().ShowOrNotShowAreas();
    game().ShowOrNotShowAreas(); // a second run leaves the playing videos alone
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(container(i).isHidden()) << i;
        EXPECT_EQ(video(i)->playState(), media::Playing) << i;
    }
    EXPECT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
}

TEST_F(LoopingVideoHotspotTest, APressOnTheVideoRunsItsHotspotsAction) {
    fixture::ActionRecordValues presses;
    presses.variableChangeOn = 1;
    presses.variableName = "Pressed";
    presses.invert = 1;
    fixture::writeHotspotActions(*builder, "F", {presses});
    // The window must be shown before the click, because windowHandle() is null until the native
    // window exists.
    game().show();
    for (const int sizeMode : {1, 0}) {
        SCOPED_TRACE(sizeMode);
        builder->writeRecords("FramesData\\F.fm2", {loopingRecord("loop.avi", sizeMode)});
        game().OpenFrame("F", false, 0, 0);
        ASSERT_EQ(video(1)->playState(), media::Playing);
        // The pass before leaves Pressed at 1. Without this the second pass could succeed with no
        // press arriving.
        game().ChangeVariableValue("Pressed", 0, true);
        // The press comes to the window at the middle of the video, as the
        // desktop gives it, and goes to whatever lies there.
        const QPoint middle = container(1).geometry().center();
        // The middle is in PictureBox coordinates, while the window takes its own, which also span
        // what lies above the PictureBox; mapTo converts between them.
        QTest::mouseClick(game().windowHandle(), Qt::LeftButton, {},
                          game().PictureBox->mapTo(&game(), middle));
        EXPECT_EQ(game().GetVariableValue("Pressed"), 1);
        // The click is recorded in PictureBox coordinates, not in those of the video or the
        // window: 29, 34 for the 36 × 26 container and 27, 33 for the 32 × 24 one.
        EXPECT_EQ(GameParts::input(game()).LastClickX, middle.x());
        EXPECT_EQ(GameParts::input(game()).LastClickY, middle.y());
    }
    EXPECT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
}

TEST_F(LoopingVideoHotspotTest, AVideoShownDuringATransitionStartsAfterIt) {
    builder->writeRecords("FramesData\\F.fm2", {loopingRecord("loop.avi", 1)});
    writeColourFrame("Before", 0xFF0000);
    game().show();
    game().OpenFrame("Before", false, 0, 0);
    FrameTransitions &transitions = GameParts::transitions(game());
    transitions.TransitionsDisabled = false;
    // The transition's clock moves two seconds at each of its reads: its
    // start, then past its one second.
    std::vector<int> statesDuringTransition;
    ManualClock clock;
    clock.onEveryReading([&] {
        // The clock is also read outside the transition; those readings neither sample nor move
        // the time.
        if (!game().TransitionRunning) return;
        // The first readings may come before the container or its player exists, so both are
        // looked up with a test for null.
        if (game().LoopingVideoContainer().find(1))
            if (media::VideoPlayer *v = video(1)) statesDuringTransition.push_back(v->playState());
        clock.advance(std::chrono::seconds(2));
    });
    game().TransitionStep1(1);
    game().OpenFrame("F", true, 1, 1.0);
    // Taken off before the checks, so that no later reading calls a lambda that refers to these
    // locals.
    clock.onEveryReading({});

    ASSERT_TRUE(boxes->boxes().empty()) << errorSentences().join("|").toStdString();
    // With no sample the loop below would check nothing and pass.
    ASSERT_FALSE(statesDuringTransition.empty());
    for (const int state : statesDuringTransition)
        EXPECT_NE(state, media::Playing);
    EXPECT_FALSE(container(1).isHidden());
    EXPECT_EQ(video(1)->playState(), media::Playing);
}

TEST_F(LoopingVideoHotspotTest, AMissingVideoFileCostsOnlyItsHotspotWithABox) {
    builder->writeRecords("FramesData\\F.fm2",
                          {loopingRecord("nowhere.avi", 1), loopingRecord("loop.avi", 1)});

    game().OpenFrame("F", false, 0, 0);

    // The missing media file's own box, then the hotspot's.
    const QStringList sentences = errorSentences();
    // Fatal, because the two sentences are indexed next.
    ASSERT_EQ(sentences.size(), 2) << sentences.join("|").toStdString();
    EXPECT_TRUE(sentences[0].startsWith(UiStrings[UiText::kFileMissing])) << sentences[0].toStdString();
    EXPECT_TRUE(sentences[1].startsWith(" Unable to load hotspot #1. File not found"))
        << sentences[1].toStdString();
    // A hotspot that loaded carries -1 here; the one that failed keeps another value, while its
    // neighbour loads and plays.
    EXPECT_NE(game().Area().at(1).WhatsThisHelpID, -1);
    EXPECT_EQ(game().Area().at(2).WhatsThisHelpID, -1);
    EXPECT_EQ(video(2)->playState(), media::Playing);

    game().ShowOrNotShowAreas(); // the broken hotspot is shown as a plain one
    // Still the two boxes from the opening: the refresh adds none for the broken hotspot.
    EXPECT_EQ(boxes->boxes().size(), 2u);
}

} // namespace
