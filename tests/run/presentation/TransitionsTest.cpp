#include "EngineTestGame.h"
#include "ManualClock.h"
#include "TestComponent.h"

#include "automation/VbError.h"

#include "core/ChannelPlayers.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/GameParts.h"
#include "media/FakeSoundPlayer.h"
#include "presentation/FrameTransitions.h"
#include "project/FrameDescriptions.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <chrono>

using fixture::Values;

namespace {

// Colour numbers of the two frames (red and blue, as 0x00BBGGRR).
constexpr int kRedNumber = 0x0000FF;
constexpr int kBlueNumber = 0xFF0000;
const QColor kOld(255, 0, 0);
const QColor kNew(0, 0, 255);
// Halfway through a blend: alpha 128 of 255 (127.5 rounded half to even):
// red 255 x 127 / 255, blue 255 x 128 / 255.
const QColor kHalfBlend(127, 0, 128);

// Sample points in the quarters of the 640 x 480 game area.
const QPoint kLeft(160, 240), kRight(480, 240), kTop(320, 120), kBottom(320, 360);

class TransitionsTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        game().show();
        writeColourFrame("Old", kRedNumber);
        writeColourFrame("New", kBlueNumber);
        transitions().TransitionsDisabled = false;
    }
    void TearDown() override {
        clock.onEveryReading({});
        EngineTest::TearDown();
    }

    FrameTransitions &transitions() { return GameParts::transitions(game()); }

    // What the player sees over the game area.
    QImage screen() {
        const QRect area(game().PictureBox->mapTo(&game(), QPoint(0, 0)), QSize(640, 480));
        return game().grab(area).toImage();
    }

    // At each read of the clock while a transition runs, keeps the picture
    // on screen (the read of pass n + 1 sees what pass n drew) and moves the
    // clock to the next of `times`, in seconds after the first read, which
    // starts the transition's clock; after the last one the clock stands
    // still. A time already passed (a blend's pause went beyond it) moves
    // nothing.
    void driveClock(std::vector<double> times) {
        reads = 0;
        seen.clear();
        clock.onEveryReading([this, times] {
            if (!game().TransitionRunning) return;
            seen.push_back(screen());
            if (reads == 0) started = clock.now();
            if (reads < times.size())
                clock.advanceTo(started + std::chrono::duration_cast<sys::Clock::Duration>(
                                              std::chrono::duration<double>(times[reads])));
            ++reads;
            if (onRead) onRead(reads);
        });
    }

    void changeFrame(int16_t kind, double duration, const QString &frame = "New") {
        game().TransitionStep1(kind);
        game().OpenFrame(frame, true, kind, duration);
    }

    void expectNoBoxLeft() {
        EXPECT_TRUE(transitions().picWhere->isHidden());
        EXPECT_TRUE(transitions().picStart->isHidden());
        EXPECT_TRUE(transitions().picEnd->isHidden());
        EXPECT_FALSE(game().TransitionRunning);
    }

    ManualClock clock;
    sys::Clock::Duration started{};
    std::function<void(size_t)> onRead;
    size_t reads = 0;
    std::vector<QImage> seen;
};

TEST_F(TransitionsTest, EveryKindShowsItsGeometryAtTheStartHalfwayAndTheEnd) {
    struct Sample {
        QPoint at;
        QColor colour;
    };
    struct Case {
        int16_t kind;
        std::vector<Sample> halfway;
    } cases[] = {
        {0, {{kLeft, kHalfBlend}, {kRight, kHalfBlend}, {kTop, kHalfBlend}}},
        {1, {{kLeft, kHalfBlend}, {kBottom, kHalfBlend}}},
        {2, {{kLeft, kNew}, {kRight, kOld}, {QPoint(319, 0), kNew}, {QPoint(320, 479), kOld}}},
        {3, {{kLeft, kOld}, {kRight, kNew}, {QPoint(319, 0), kOld}, {QPoint(320, 479), kNew}}},
        {4, {{kTop, kNew}, {kBottom, kOld}, {QPoint(0, 239), kNew}, {QPoint(639, 240), kOld}}},
        {5, {{kTop, kOld}, {kBottom, kNew}, {QPoint(0, 239), kOld}, {QPoint(639, 240), kNew}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        game().OpenFrame("Old", false, 0, 0);
        // Start, then passes at 0, 0.5, 1 and 1.5 seconds of a 1-second transition.
        driveClock({0, 0, 0.5, 1.0, 1.5});
        changeFrame(c.kind, 1.0);
        ASSERT_EQ(seen.size(), 5u);
        for (const QPoint p : {kLeft, kRight, kTop, kBottom}) {
            EXPECT_EQ(seen[2].pixelColor(p), kOld) << "p = 0";
            EXPECT_EQ(seen[4].pixelColor(p), kNew) << "p = 1";
            EXPECT_EQ(screen().pixelColor(p), kNew) << "after";
        }
        for (const Sample &s : c.halfway)
            EXPECT_EQ(seen[3].pixelColor(s.at), s.colour) << "p = 0.5 at " << s.at.x() << "," << s.at.y();
        expectNoBoxLeft();
    }
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(TransitionsTest, TheFirstHalfHidesTheFrameBuildBehindTheOldPicture) {
    struct Case {
        int16_t kind;
        const char *shownBox;
        QRect geometry; // in the game window (picWhere) or the game area
    } cases[] = {
        {1, "picWhere", QRect(0, 0, 640, 480)},  {2, "picEnd", QRect(-640, 0, 1280, 480)},
        {3, "picStart", QRect(0, 0, 1280, 480)}, {4, "picEnd", QRect(0, -480, 640, 960)},
        {5, "picStart", QRect(0, 0, 640, 960)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        game().OpenFrame("Old", false, 0, 0);
        game().TransitionStep1(c.kind);
        forms::PictureBox *shown = game().findChild<forms::PictureBox *>(c.shownBox);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->isHidden());
        EXPECT_EQ(shown->geometry().size(), c.geometry.size());
        if (c.kind != 1) EXPECT_EQ(shown->geometry(), c.geometry);
        // The new frame is built behind the box: the player still sees the
        // old one.
        game().PictureBox->setBackColor(kNew);
        for (const QPoint p : {kLeft, kRight, kTop, kBottom})
            EXPECT_EQ(screen().pixelColor(p), kOld);
        GameParts::transitions(game()).AbortPreparedTransition();
        expectNoBoxLeft();
        EXPECT_EQ(screen().pixelColor(kLeft), kNew);
    }
}

TEST_F(TransitionsTest, TheLastPassIsTheFirstWhoseTimeWentBeyondTheDuration) {
    struct Case {
        double duration;
        std::vector<double> times; // the start, then one per pass
        size_t reads;
    } cases[] = {
        // Exactly the duration is not beyond it (a blend's pass at 0.99 is
        // followed by its pause of a hundredth).
        {1.0, {0, 0, 0.5, 0.99, 1.0, 1.2, 9}, 6},
        {1.0, {0, 0, 1.0, 2.0, 9}, 4},
        {0.2, {0, 0.3, 9}, 2}, // the first pass always runs, drawn whole
    };
    for (const Case &c : cases) {
        for (int16_t kind : {1, 3}) {
            SCOPED_TRACE(kind);
            game().OpenFrame("Old", false, 0, 0);
            driveClock(c.times);
            changeFrame(kind, c.duration);
            EXPECT_EQ(reads, c.reads);
            EXPECT_EQ(screen().pixelColor(kLeft), kNew);
            expectNoBoxLeft();
        }
    }
}

TEST_F(TransitionsTest, NoAnimationForADurationOfZeroOrAnUnknownKind) {
    for (const auto &[kind, duration] :
         std::vector<std::pair<int16_t, double>>{{1, 0}, {2, -1}, {6, 1}, {-1, 1}}) {
        SCOPED_TRACE(kind);
        game().OpenFrame("Old", false, 0, 0);
        driveClock({0});
        changeFrame(kind, duration);
        EXPECT_EQ(reads, 0u);
        EXPECT_EQ(screen().pixelColor(kRight), kNew);
        expectNoBoxLeft();
    }
}

TEST_F(TransitionsTest, AClickEndsTheTransitionWithTheNewFrameShown) {
    for (int16_t kind : {1, 2, 5}) {
        SCOPED_TRACE(kind);
        game().OpenFrame("Old", false, 0, 0);
        driveClock({0, 0, 0.5, 1, 2, 3, 4, 5});
        onRead = [this](size_t n) {
            if (n == 3) game().UserClicked = true;
        };
        changeFrame(kind, 5.0);
        onRead = nullptr;
        EXPECT_EQ(reads, 3u);
        EXPECT_FALSE(game().UserClicked);
        for (const QPoint p : {kLeft, kRight, kTop, kBottom})
            EXPECT_EQ(screen().pixelColor(p), kNew);
        expectNoBoxLeft();
    }
}

TEST_F(TransitionsTest, APressOnTheBoxInFrontOfTheGameAreaDoesNotEndTheTransition) {
    for (int16_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        game().OpenFrame("Old", false, 0, 0);
        driveClock({0, 0, 0.5, 1, 2});
        onRead = [this, kind](size_t n) {
            if (n != 3) return;
            QWidget *box = kind == 1 ? transitions().picWhere : transitions().picStart;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 100));
        };
        changeFrame(kind, 1.0);
        onRead = nullptr;
        EXPECT_EQ(reads, 5u);
        expectNoBoxLeft();
    }
}

TEST_F(TransitionsTest, FadesFollowTheTransitionsClockAndFinishAtItsEnd) {
    builder->writeBytes("Areas\\theme.wav", "RIFF");
    fixture::FrameFile frame;
    frame.BackgroundKind = fixture::variant(0);
    frame.Background = fixture::variant(QString::number(kBlueNumber));
    frame.groups = fixture::kFrameChannelsGroup;
    frame.SoundFadeDuration = fixture::variant(9000);
    frame.addChannelEntry({0, true, false, 10, "theme.wav"});
    builder->writeFrame("Music", frame);
    game().OpenFrame("Old", false, 0, 0);
    // The old frame's opening started the fade timer; a tick of it inside a
    // pass of a slow run would move the new fades on the timer's own clock.
    game().TimerAudioFade->setEnabled(false);
    const int musicPlayer = GameParts::soundPlayers(game()).SoundChannels[1].iPlayer;
    std::vector<int> volumes;
    std::vector<bool> frameTimerOn;
    driveClock({0, 0, 0.5, 1.0, 1.5, 2.5});
    onRead = [&](size_t) {
        volumes.push_back(player(musicPlayer).volume());
        frameTimerOn.push_back(game().Timer1()->Enabled());
    };
    game().Timer1()->setEnabled(true);
    changeFrame(1, 2.0, "Music");
    onRead = nullptr;
    // Read at the start and before passes at 0, 0.5, 1, 1.5 and 2.5 of 2
    // seconds: the volume the previous pass set, from silence towards level
    // 10 (the frame's own fade of 9 seconds does not count while the
    // transition runs); the last pass, beyond the duration, finishes it.
    EXPECT_EQ(volumes, (std::vector<int>{-4000, -4000, -4000, -3000, -2000, -1000}));
    EXPECT_EQ(frameTimerOn, std::vector<bool>(6, false));
    EXPECT_EQ(player(musicPlayer).volume(), 0);
    EXPECT_FALSE(GameParts::soundPlayers(game()).SoundChannels[1].bFade);
}

TEST_F(TransitionsTest, AScriptTimerFiringDuringASlideRunsAndTheSlideEndsCleanly) {
    game().OpenFrame("Old", false, 0, 0);
    forms::Timer scriptTimer;
    int fired = 0;
    scriptTimer.setInterval(1);
    scriptTimer.onTimer([&] {
        ++fired;
        scriptTimer.setEnabled(false);
    });
    scriptTimer.setEnabled(true);
    // The slide's passes move the clock on a quarter of a second each: the
    // timer's time comes at the first of them.
    driveClock({0, 0, 0.25, 0.5, 0.75, 1.0, 1.25});
    changeFrame(3, 1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(screen().pixelColor(kLeft), kNew);
    expectNoBoxLeft();
}

TEST_F(TransitionsTest, AFrameOpeningThatStopsBetweenTheHalvesLeavesNoBox) {
    fixture::FrameFile broken;
    broken.Background = fixture::variant("gone.png");
    builder->writeFrame("Broken", broken);
    for (const char *frame : {"Missing", "", "Broken"}) {
        for (int16_t kind : {1, 2, 3}) {
            SCOPED_TRACE(std::string(frame) + " " + std::to_string(kind));
            game().OpenFrame("Old", false, 0, 0);
            boxes->clear();
            driveClock({0});
            changeFrame(kind, 1.0, frame);
            EXPECT_FALSE(errorSentences().isEmpty());
            expectNoBoxLeft();
            const QImage shown = screen();
            // The frame that failed painted nothing, or the broken one its
            // black background; no box of the transition is over it.
            const QColor expected = QString(frame) == "Broken" ? QColor(Qt::black) : kOld;
            for (const QPoint p : {kLeft, kRight, kTop, kBottom})
                EXPECT_EQ(shown.pixelColor(p), expected);
        }
    }
}

TEST_F(TransitionsTest, SwitchedOffTransitionsOpenTheFrameDirectlyAndFadeOnTheTimer) {
    game().OpenFrame("Old", false, 0, 0);
    transitions().TransitionsDisabled = true;
    driveClock({0});
    game().TransitionStep1(1);
    EXPECT_TRUE(transitions().picWhere->isHidden());
    EXPECT_TRUE(transitions().picStart->Picture().isNull());
    game().TimerAudioFade->setEnabled(false);
    game().OpenFrame("New", true, 1, 1.0);
    EXPECT_EQ(reads, 0u);
    EXPECT_TRUE(game().TimerAudioFade->Enabled());
    EXPECT_EQ(screen().pixelColor(kLeft), kNew);
    expectNoBoxLeft();
}

TEST_F(TransitionsTest, ABoxNamedBeforeTheFrameChangeIsNotTheNewPicture) {
    game().OpenFrame("Old", false, 0, 0);
    forms::PictureBox drawing;
    drawing.setBorderStyle(0);
    drawing.resize(640, 480);
    drawing.setBackColor(Qt::green);
    transitions().TransitionDestination = &drawing;
    // The read after the pass at 1 second sees that pass's whole new picture.
    driveClock({0, 0, 1.0, 5});
    changeFrame(1, 1.0);
    EXPECT_EQ(seen.back().pixelColor(kLeft), kNew);
    EXPECT_TRUE(transitions().TransitionDestination.isNull());
}

// A run-time component added to appear during transitions is seen on the
// pictures of the transition: on top of a blend, and riding on the new
// picture's half of a strip; afterwards it stands at its place again.
TEST_F(TransitionsTest, ComponentsShownDuringTransitionsRideOnThePictures) {
    RegisterTestComponents();
    const QColor kComponent(0, 255, 0);
    struct Case {
        int16_t kind;
        bool disappearBeforeBlend;
        QRect place;    // in the game area
        QPoint halfway; // where its middle is seen at p = 0.5
    } cases[] = {
        {1, false, QRect(100, 100, 80, 60), QPoint(140, 130)},
        {0, true, QRect(100, 100, 80, 60), QPoint(140, 130)},
        {2, false, QRect(420, 100, 80, 60), QPoint(140, 130)}, // enters from the left
        {3, false, QRect(100, 100, 80, 60), QPoint(460, 130)}, // from the right
        {4, false, QRect(100, 300, 80, 60), QPoint(140, 90)},  // from the top
        {5, false, QRect(100, 100, 80, 60), QPoint(140, 370)}, // from the bottom
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        game().OpenFrame("Old", false, 0, 0);
        game().AddAdditionalComponent(kKnockerClass, "Sign", true, c.disappearBeforeBlend);
        const automation::Ref<TestComponentObject> sign = LastKnocker();
        ASSERT_TRUE(sign);
        ASSERT_TRUE(sign->widget);
        QWidget *widget = sign->widget;
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, kComponent);
        widget->setPalette(palette);
        widget->setGeometry(c.place);
        widget->show();
        const QPoint middle = c.place.center() + QPoint(1, 1);
        ASSERT_EQ(screen().pixelColor(middle), kComponent);

        QColor grabbed;
        onRead = [&](size_t n) {
            if (n == 1) grabbed = transitions().picStart->Image().pixelColor(middle);
        };
        driveClock({0, 0, 0.5, 1.0, 1.5});
        changeFrame(c.kind, 1.0);
        onRead = nullptr;
        ASSERT_EQ(seen.size(), 5u);
        // The old picture holds it unless it left before the blend.
        EXPECT_EQ(grabbed, c.disappearBeforeBlend ? kOld : kComponent);
        EXPECT_EQ(seen[3].pixelColor(c.halfway), kComponent) << "p = 0.5";
        if (c.kind <= 1) EXPECT_EQ(seen[2].pixelColor(middle), kComponent) << "p = 0";
        // Back at its place, shown and running.
        EXPECT_EQ(widget->geometry(), c.place);
        EXPECT_FALSE(widget->isHidden());
        EXPECT_EQ(widget->parentWidget(), static_cast<QWidget *>(game().PictureBox));
        EXPECT_EQ(screen().pixelColor(middle), kComponent);
        EXPECT_EQ(sign->pauses, 1);
        EXPECT_EQ(sign->resumes, 1);
        expectNoBoxLeft();
        game().RemoveAdditionalComponent("Sign");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    game().ResetComponents();
    UnregisterTestComponents();
}

// Without the flag a component stays in the game area behind the box.
TEST_F(TransitionsTest, OtherComponentsStayBehindTheTransitionBox) {
    RegisterTestComponents();
    game().OpenFrame("Old", false, 0, 0);
    game().AddAdditionalComponent(kKnockerClass, "Plain", false, false);
    const automation::Ref<TestComponentObject> plain = LastKnocker();
    QWidget *widget = plain->widget;
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::green);
    widget->setPalette(palette);
    widget->setGeometry(100, 100, 80, 60);
    widget->show();
    driveClock({0, 0, 0.5, 1.0, 1.5});
    changeFrame(3, 1.0);
    EXPECT_EQ(seen[3].pixelColor(460, 130), kNew);
    EXPECT_EQ(seen[3].pixelColor(140, 130), kOld) << "the old half, with it, has moved on";
    EXPECT_EQ(screen().pixelColor(140, 130), QColor(Qt::green));
    EXPECT_EQ(plain->resumes, 1);
    game().ResetComponents();
    UnregisterTestComponents();
}

TEST_F(TransitionsTest, AFailingRenderingSaysWhatFailedOnceAndShowsTheNewFrame) {
    const QString sentence = QStringLiteral(
        " Error rendering the frame transition: the new frame is shown without it. This message "
        "will not reappear until you restart the program. Overflow");
    transitions().AlphaBlendErrorShown = false;
    bool failed = false;
    for (int16_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        game().OpenFrame("Old", false, 0, 0);
        // The transition's first read of the clock fails; the error box's
        // own reads do not.
        failed = false;
        clock.onEveryReading([this, &failed] {
            if (!game().TransitionRunning || failed) return;
            failed = true;
            throw automation::VbError(automation::errc::kOverflow);
        });
        changeFrame(kind, 1.0);
        EXPECT_EQ(screen().pixelColor(kLeft), kNew);
        expectNoBoxLeft();
    }
    // One box for the whole run, however many transitions fail.
    EXPECT_EQ(errorSentences(), QStringList({sentence}));
    EXPECT_TRUE(transitions().AlphaBlendErrorShown);
    transitions().AlphaBlendErrorShown = false;
}

TEST_F(TransitionsTest, TheSwitchIsStoredAndReadBackAtTheNextReset) {
    EXPECT_FALSE(transitions().TransitionsDisabled);
    // Scripts flip it through the game window's member of that name.
    GameObject::instance()->call("enableordisabletransitions");
    EXPECT_TRUE(transitions().TransitionsDisabled);
    resetGame();
    EXPECT_TRUE(transitions().TransitionsDisabled);
    game().EnableOrDisableTransitions();
    resetGame();
    EXPECT_FALSE(transitions().TransitionsDisabled);
}

} // namespace
