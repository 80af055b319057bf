/*
 * Checks the timer that moves a game from frame to frame without a click. Opening a frame sets the
 * interval and the target; the tests then call the tick handler directly instead of waiting, and
 * read the current frame, the visited history and the timer's state. A quit arms TimerUnloadMe, so
 * that timer is disarmed before another case or test runs on the same window.
 */
#include "EngineTestGame.h"

#include "common/BusyState.h"
#include "engine/FrameOpening.h"
#include "engine/FrameTimer.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"

namespace {

class FrameTimerTest : public EngineTest {
protected:
    void TearDown() override {
        // A quit request must not unload the window under the next test.
        game().TimerUnloadMe->setEnabled(false);
        EndBusy(&game());
        EngineTest::TearDown();
    }
    QStringList history() const { return Game::instance().FramesHistory().entries(); }
};

TEST_F(FrameTimerTest, HistoryKeepsTwentyEntriesWithoutNeighbouringRepeats) {
    struct Case {
        QStringList opened;
        QStringList expected;
    } cases[] = {
        {{"A", "B", "A", "B"}, {"A", "B", "A", "B"}},
        {{"A", "B", "B"}, {"A", "B"}},
        {{"A", "a"}, {"A", "a"}}, // the repeat test counts letter case
    };
    for (const Case &c : cases) {
        game().FramesHistory().Clear();
        for (const QString &frame : c.opened)
            game().FramesHistoryAdd(frame);
        EXPECT_EQ(history(), c.expected);
    }
    game().FramesHistory().Clear();
    QStringList all;
    for (int n = 1; n <= 25; ++n) {
        all << QString("F%1").arg(n);
        game().FramesHistoryAdd(all.last());
    }
    // 25 frames added and 20 kept: F1 to F5 drop out at the front, which leaves F6 to F25 with the
    // oldest first.
    EXPECT_EQ(history(), all.mid(5));
}

TEST_F(FrameTimerTest, DelayBecomesTheTimerIntervalInMilliseconds) {
    struct Case {
        fixture::Value delay;
        int interval;
        // Seconds times 1000: 2.5 gives 2500. 70 would give 70000 and is refused with a box; the
        // case before it left 2500, so the 0 shows that the old interval is not kept.
        bool box;
    } cases[] = {{0, 0, false}, {0.5, 500, false}, {2.5, 2500, false}, {70, 0, true}};
    for (const Case &c : cases) {
        boxes->clear();
        writeColourFrame("T", 0, true, c.delay, "Next");
        game().OpenFrame("T", false, 0, 0);
        EXPECT_TRUE(game().Timer1()->Enabled());
        EXPECT_EQ(game().Timer1()->Interval(), c.interval);
        EXPECT_EQ(GameParts::frameTimer(game()).Timer1Tag, "Next");
        EXPECT_EQ(errorSentences(), c.box ? QStringList{" Unable to load timer duration."} : QStringList{});
    }
}

TEST_F(FrameTimerTest, TickOpensTheTargetGoesBackOrQuits) {
    writeColourFrame("A");
    writeColourFrame("B");
    struct Case {
        QString target;
        QString expectedFrame;
        QStringList expectedHistory;
        bool quits;
    } cases[] = {
        {"B", "B", {"A", "T", "B"}, false},
        {"[Last Visited Frame]", "A", {"A"}, false},
        {"", "T", {"A", "T"}, false},
        {"[QUIT]", "T", {"A", "T"}, true},
    };
    for (const Case &c : cases) {
        resetGame();
        writeColourFrame("T", 0, true, 1, c.target);
        game().OpenFrame("A", false, 0, 0);
        game().OpenFrame("T", false, 0, 0);
        // Cleared after T has opened and before the tick, so the tick runs with the flag off
        // whatever the opening left in it.
        GameParts::frameTimer(game()).Transition.FrameTimerUsesTransition = false;

        GameParts::Timer1_Timer(game());

        EXPECT_EQ(game().CurrentFrameName, c.expectedFrame) << c.target.toStdString();
        // Going back from A, T leaves just A: T is taken out and A is not added a second time.
        EXPECT_EQ(history(), c.expectedHistory) << c.target.toStdString();
        EXPECT_EQ(game().EverythingStopped, c.quits) << c.target.toStdString();
        EXPECT_EQ(game().TimerUnloadMe->Enabled(), c.quits);
        game().TimerUnloadMe->setEnabled(false);
        EndBusy(&game());
    }
}

TEST_F(FrameTimerTest, GoingBackFromTheOnlyVisitedFrameWaitsForTheNextTick) {
    writeColourFrame("T", 0, true, 1, "[last visited frame]");
    game().OpenFrame("T", false, 0, 0);
    // Reopening T would leave the same name and the same history, so this count is what tells
    // waiting from opening again.
    const unsigned openedBefore = GameParts::frameOpening(game()).OpenedCount;

    GameParts::Timer1_Timer(game());

    EXPECT_EQ(game().CurrentFrameName, "T");
    EXPECT_EQ(history(), QStringList{"T"});
    EXPECT_EQ(GameParts::frameOpening(game()).OpenedCount, openedBefore) << "no frame is opened";
    EXPECT_TRUE(game().Timer1()->Enabled()) << "the timer ticks again";
}

TEST_F(FrameTimerTest, TickWaitsWhileTheInventorySlidesAndStopsWhenHalted) {
    writeColourFrame("B");
    writeColourFrame("T", 0, true, 3, "B");
    game().OpenFrame("T", false, 0, 0);

    game().InventoryMoving = true;
    GameParts::Timer1_Timer(game());
    game().InventoryMoving = false;
    EXPECT_EQ(game().CurrentFrameName, "T");
    // T asked for 3 seconds, so 1000 shows that the tick itself set a shorter wait before the next
    // try.
    EXPECT_EQ(game().Timer1()->Interval(), 1000);

    game().EverythingStopped = true;
    GameParts::Timer1_Timer(game());
    game().EverythingStopped = false;
    EXPECT_EQ(game().CurrentFrameName, "T");
    EXPECT_FALSE(game().Timer1()->Enabled());
}

} // namespace
