// Starting a one-time video: the order of its steps, where it is placed, and
// what a file that cannot be played leads to.
#include "VideoTestGame.h"
#include "game/GameParts.h"

#include "automation/Variant.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "game/GameObject.h"
#include "media/PlayState.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include <QTimer>

namespace {

class OneTimeVideoTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        // The bytes need not be a real video: the recording control only asks whether the file
        // exists.
        builder->writeBytes("Frames\\intro.avi", "a video");
    }
};

TEST_F(OneTimeVideoTest, StartsInItsStepOrderAndReturnsOnceThePictureIsShownAndPlays) {
    // What the pause before Play looks like from a window message run inside it.
    recorder->onCall = [this](const QString &call) {
        // A zero-delay timer fires only when events are next processed. Its line landing in the
        // log between CurrentPosition=0 and Play therefore shows that messages are handled in that
        // pause, with VideoStarting still set.
        if (call == "CurrentPosition=0")
            QTimer::singleShot(0, [this] {
                recorder->log << (game().VideoStarting ? "pause: starting" : "pause: not starting");
            });
        // The recorder calls this after logging Play but before its state becomes Playing. The two
        // lines added here thus describe the moment Play is called: VideoStarting is already
        // cleared and the container is still hidden.
        if (call == "Play") {
            recorder->log << (game().VideoStarting ? "play: starting" : "play: not starting");
            recorder->log << (video().fmeVideoContainer->isHidden() ? "play: hidden" : "play: shown");
        }
    };
    // Set as if an earlier video had been skipped; the start has to clear it, or the new video
    // would begin with a stop already asked for.
    game().StopMovie = true;

    game().PlayMovieWithStop("intro.avi", game().PictureBox, false, 10, 20, 0, 0);

    // The file is loaded twice: once before its picture size is read, and again just before the
    // position is set and Play is called.
    EXPECT_EQ(recorder->log,
              QStringList({"AutoStart=False", "AutoRewind=False", "ClickToPlay=True", "FileName=intro.avi",
                           "ImageSourceWidth", "ImageSourceHeight", "FileName=intro.avi", "CurrentPosition=0",
                           "pause: starting", "Play", "play: not starting", "play: hidden"}));
    EXPECT_TRUE(video().fmeVideoContainer->isVisible());
    EXPECT_FALSE(game().StopMovie);
    EXPECT_TRUE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
    EXPECT_TRUE(boxes->boxes().empty());
}

TEST_F(OneTimeVideoTest, VideosThatAreNotSkippableDoNotPauseOnAClick) {
    // The project setting is the reverse of the control's: not skippable gives ClickToPlay=False,
    // where the test above logs True.
    ProjectInformation.VideosNotSkippable = true;
    game().PlayMovieWithStop("intro.avi", game().PictureBox, false, 0, 0, 0, 0);
    EXPECT_TRUE(recorder->log.contains("ClickToPlay=False"));
}

TEST_F(OneTimeVideoTest, PlacesTheVideoAtItsOwnSizeOrStretchedIntoTheRectangle) {
    struct Case {
        const char *label;
        bool stretched;
        int left, top, width, height;
        // What the control reports as the picture's size. It counts only when the video is not
        // stretched, and {0, 0} stands for a size that cannot be read, in which case the given
        // width and height are used.
        QSize source;
        QRect expected;
    } cases[] = {
        {"own size", false, 10, 20, 0, 0, {40, 30}, {10, 20, 40, 30}},
        {"own size, given size ignored", false, 10, 20, 300, 200, {40, 30}, {10, 20, 40, 30}},
        {"stretched, other proportions", true, 5, 6, 100, 20, {40, 30}, {5, 6, 100, 20}},
        {"own size unreadable keeps the given", false, 7, 8, 50, 60, {0, 0}, {7, 8, 50, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        recorder->sourceSize = c.source;
        game().PlayMovieWithStop("intro.avi", game().PictureBox, c.stretched, c.left, c.top, c.width,
                                 c.height);
        EXPECT_EQ(containerPixels(), c.expected);
        // The control's geometry is relative to the container, so it starts at 0, 0 and fills it:
        // for the first case the container is at 10, 20 and both are 40 by 30.
        EXPECT_EQ(recorder->widget()->geometry(), QRect(QPoint(0, 0), c.expected.size()));
        // Each case starts from a stopped player.
        game().StopOneTimeVideoPlayer();
    }
}

// The place argument names the game area by the callers' habit; the video
// always plays in its own container over the game area, wherever a script
// says it should.
TEST_F(OneTimeVideoTest, TheVideoPlaysOverTheGameAreaWhateverPlaceIsNamed) {
    using automation::Variant;
    recorder->sourceSize = {40, 30};
    forms::PictureBox elsewhere;
    // An empty object, a text and a number, passed through GameObject by member name. None of them
    // is a picture box, yet each call must play without an error box.
    const Variant places[] = {Variant::fromObject(automation::ObjectRef()), Variant::fromString("nowhere"),
                              Variant::fromInt32(0)};
    for (const Variant &place : places) {
        GameObject::instance()->call("PlayMovieWithStop",
                                     {Variant::fromString("intro.avi"), place, Variant::fromBool(false),
                                      Variant::fromInt32(10), Variant::fromInt32(20), Variant::fromInt32(0),
                                      Variant::fromInt32(0)});
        EXPECT_EQ(video().fmeVideoContainer->parentWidget(), static_cast<QWidget *>(game().PictureBox));
        EXPECT_EQ(containerPixels(), QRect(10, 20, 40, 30));
        EXPECT_TRUE(video().fmeVideoContainer->isVisible());
        EXPECT_TRUE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
        game().StopOneTimeVideoPlayer();
    }
    // Here the place is a real picture box, passed directly. Having no children afterwards shows
    // that the container was not moved into it.
    game().PlayMovieWithStop("intro.avi", &elsewhere, true, 1, 2, 30, 40);
    EXPECT_EQ(containerPixels(), QRect(1, 2, 30, 40));
    EXPECT_TRUE(elsewhere.children().isEmpty());
    EXPECT_TRUE(boxes->boxes().empty());
}

TEST_F(OneTimeVideoTest, AFileThatCannotBePlayedRunsEveryStepAndShowsTheLastFailureOnce) {
    // Both loads now throw, but Play is still recorded, so a failure does not cut the steps short.
    // With nothing loaded, the recorder's play leaves the state at Stopped, and the two failures
    // end in a single box.
    recorder->refuseFiles = true;
    game().PlayMovieWithStop("intro.avi", game().PictureBox, false, 0, 0, 0, 0);

    EXPECT_TRUE(recorder->log.contains("Play"));
    EXPECT_FALSE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying()) << "the caller's wait ends at once";
    EXPECT_FALSE(game().StopMovie);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbCritical);
    EXPECT_EQ(boxes->last().title, UiStrings[UiText::kErrorTitle]);
    EXPECT_EQ(errorSentences(), QStringList({" Error while attempting to play the following video file: "
                                             "\"intro.avi\". Invalid file format"}));
}

TEST_F(OneTimeVideoTest, AMissingFileIsWarnedAboutOnceThenTheFailureIsShown) {
    game().PlayMovieWithStop("gone.avi", game().PictureBox, false, 0, 0, 0, 0);

    // The first box comes from the lookup of the file, the second from the failed start, which is
    // why the sentence checked below is the last one.
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_TRUE(boxes->boxes()[0].prompt.startsWith(UiStrings[UiText::kFileMissing]))
        << "the media-file lookup's warning";
    EXPECT_EQ(errorSentences().last(),
              " Error while attempting to play the following video file: \"gone.avi\". File not found");
    EXPECT_FALSE(GameParts::oneTimeVideo(game()).IsOneTimeVideoPlaying());
}

TEST_F(OneTimeVideoTest, StopHidesTheContainerAndAPausedVideoResumes) {
    game().PlayMovieWithStop("intro.avi", game().PictureBox, false, 0, 0, 0, 0);
    // The state is set by hand because the control has no pause member to call. In the recorder
    // only play() leads back to Playing, so the resume must have gone through it.
    recorder->state = media::Paused;
    game().IfVideoIsPausedThenResumeIt();
    EXPECT_EQ(recorder->state, media::Playing);

    game().StopOneTimeVideoPlayer();
    EXPECT_TRUE(video().fmeVideoContainer->isHidden());
    EXPECT_EQ(recorder->state, media::Stopped);
    // Emptied so that the last check proves no member was recorded at all, neither Play nor a new
    // load. Reading the play state is not recorded, so the resume may look at it freely.
    recorder->log.clear();
    game().IfVideoIsPausedThenResumeIt();
    EXPECT_EQ(recorder->state, media::Stopped) << "a stopped video stays stopped";
    EXPECT_TRUE(recorder->log.isEmpty());
}

} // namespace
