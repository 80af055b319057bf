// The waits for a one-time video in a hotspot's action and in a frame's
// opening: what ends them, what the pointer shows meanwhile, and what runs
// after them.
#include "VideoTestGame.h"

#include "ActionFixtures.h"

#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "project/ProjectInformation.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using fixture::ActionRecordValues;

// A test gives up on a video that nothing ended after this many of its
// ticker's ticks (ten seconds and more, however loaded the machine).
constexpr int kGiveUpTicks = 1000;

class VideoWaitsTest : public VideoTest {
public:
    void SetUp() override {
        VideoTest::SetUp();
        builder->writeBytes("Frames\\intro.avi", "a video");
        writeColourFrame("Room");
        writeColourFrame("Hall");
        writeHotspots("Room", {Hotspot{}});
        game().OpenFrame("Room", false, 0, 0);
        recorder->log.clear();
    }
    void TearDown() override {
        ticker.stop();
        VideoTest::TearDown();
    }

    // Hotspot 1's action: the video, then a change to the frame "Hall".
    void writeVideoAction() {
        ActionRecordValues r;
        r.goToFrameOn = 1;
        r.frameToGoTo = "Hall";
        r.playVideo = 1;
        r.videoFile = "intro.avi";
        r.videoOwnSizeTopLeft = true;
        fixture::writeHotspotActions(*builder, "Room", {r});
    }

    // Runs `whilePlaying` on a timer for as long as the video plays after its
    // start (the pause before Play is over); ends the video, and notes that it
    // gave up, after the give-up count so that a failing test still returns.
    void duringTheVideo(const std::function<void()> &whilePlaying) {
        ticker.setInterval(10);
        QObject::disconnect(&ticker, nullptr, nullptr, nullptr);
        tickerTicks = 0;
        gaveUp = false;
        QObject::connect(&ticker, &QTimer::timeout, [this, whilePlaying] {
            if (++tickerTicks > kGiveUpTicks) {
                gaveUp = true;
                recorder->state = media::Stopped;
            }
            if (recorder->state != media::Playing || game().VideoStarting || game().StopMovie) return;
            ++ticks;
            whilePlaying();
        });
        ticker.start();
    }

    QTimer ticker;
    int tickerTicks = 0;
    bool gaveUp = false;
    int ticks = 0;
};

TEST_F(VideoWaitsTest, AClickOnTheGameAreaSkipsTheVideoAndTheActionRunsOn) {
    writeVideoAction();
    duringTheVideo([this] { QTest::mouseClick(game().BackImage, Qt::LeftButton, {}, QPoint(5, 5)); });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_FALSE(gaveUp) << "the click ended the wait";
    EXPECT_EQ(game().CurrentFrameName, "Hall");
    EXPECT_EQ(recorder->log.last(), "Stop");
    EXPECT_TRUE(video().fmeVideoContainer->isHidden());
    EXPECT_FALSE(game().StopMovie);
}

TEST_F(VideoWaitsTest, AClickOnAHotspotDuringTheVideoSkipsItAndStartsNoSecondAction) {
    writeVideoAction();
    duringTheVideo([this] { game().AreaClick(1, forms::vbLeftButton); });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(recorder->log.count("Play"), 1);
    EXPECT_EQ(game().CurrentFrameName, "Hall");
}

TEST_F(VideoWaitsTest, EscapeSkipsTheVideoAlsoWhenThePictureHasTheFocus) {
    ProjectInformation.VideosNotSkippable = true;
    writeVideoAction();
    duringTheVideo([this] {
        recorder->widget()->setFocus();
        QTest::keyClick(recorder->widget(), Qt::Key_Escape);
    });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(game().CurrentFrameName, "Hall");
}

TEST_F(VideoWaitsTest, ClicksDoNotEndAVideoThatIsNotSkippable) {
    ProjectInformation.VideosNotSkippable = true;
    writeVideoAction();
    duringTheVideo([this] {
        QTest::mouseClick(game().BackImage, Qt::LeftButton, {}, QPoint(5, 5));
        // The video ends by itself after a few clicks.
        if (ticks == 5) recorder->state = media::Stopped;
    });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_EQ(ticks, 5) << "every click found the video still playing";
    EXPECT_EQ(game().CurrentFrameName, "Hall");
}

TEST_F(VideoWaitsTest, AGameLoadedDuringTheVideoIsNotRunIntoByTheAction) {
    writeVideoAction();
    duringTheVideo([this] { game().ResetAll(true); });
    game().MakeActionAndConsequences(1, 0, false);
    EXPECT_FALSE(gaveUp) << "the reset stopped the video";
    EXPECT_NE(game().CurrentFrameName, "Hall");
}

TEST_F(VideoWaitsTest, ThePointerDuringTheWaitAndAfterIt) {
    struct Case {
        const char *label;
        bool hide;
        QString cursorName;
        forms::ScreenPointer during;
        bool blank;
    } cases[] = {
        {"system pointer", false, "DEFAULT", forms::ScreenPointer::Arrow, false},
        {"hidden", true, "DEFAULT", forms::ScreenPointer::Default, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ProjectInformation.HideCursorDuringVideos = c.hide;
        ProjectInformation.DefaultCursorName = c.cursorName;
        writeVideoAction();
        game().OpenFrame("Room", false, 0, 0);
        forms::ScreenPointer during = forms::ScreenPointer::Default;
        bool blank = false;
        duringTheVideo([&] {
            during = forms::screenPointer();
            blank =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BlankCursor;
            game().StopMovie = true;
        });
        game().MakeActionAndConsequences(1, 0, false);
        ticker.stop();
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(blank, c.blank);
        EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::Default);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(VideoWaitsTest, AFrameWithoutAVideoLeavesTheHourglassOfALoadAlone) {
    forms::setScreenPointer(forms::ScreenPointer::ArrowAndHourglass);
    game().OpenFrame("Hall", false, 0, 0);
    EXPECT_EQ(forms::screenPointer(), forms::ScreenPointer::ArrowAndHourglass);
    forms::setScreenPointer(forms::ScreenPointer::Default);
}

// A frame file with a video up to its video-first switch: `first` plays it
// before the frame is built; own size at (left, top).
fixture::FrameFile VideoFrame(bool first, int left, int top) {
    fixture::FrameFile file;
    file.BackgroundKind = fixture::variant(0);
    file.Background = fixture::variant("0");
    file.groups = fixture::kFrameVideoFirstGroup;
    file.Video = "intro.avi";
    file.VideoOwnSizeAt = true;
    file.VideoLeft = left;
    file.VideoTop = top;
    file.VideoFirst = first;
    return file;
}

TEST_F(VideoWaitsTest, AFrameWaitsForItsVideoBeforeItsTimerStarts) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "video first" : "video after the frame");
        builder->writeFrame("Film", VideoFrame(first, 12, 14));
        recorder->log.clear();
        QRect placed;
        duringTheVideo([&] {
            placed = containerPixels();
            QTest::keyClick(&game(), Qt::Key_Escape);
        });
        game().OpenFrame("Film", false, 0, 0);
        ticker.stop();
        EXPECT_FALSE(gaveUp);
        EXPECT_EQ(placed, QRect(12, 14, 40, 30));
        EXPECT_EQ(recorder->log.count("Play"), 1);
        EXPECT_EQ(recorder->log.last(), "Stop");
        EXPECT_TRUE(video().fmeVideoContainer->isHidden());
        EXPECT_FALSE(game().StopMovie);
        EXPECT_EQ(game().CurrentFrameName, "Film");
    }
}

} // namespace
