// Timed events: the durations scripts give, one-shot and repeating events,
// failures, removal and numbering, a frame change from inside an event's own
// tick, the pause while the load window is open, and the events on their own
// with only the runner and window state they are handed.
#include "TimersTestGame.h"

#include "EventPump.h"
#include "ModalWindowDriver.h"

#include "automation/Variant.h"
#include "core/GameWindowState.h"
#include "core/ScriptRunner.h"
#include "forms/ControlArray.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "project/UiStrings.h"
#include "savegames/frmLoadGame.h"
#include "timers/TimedEvents.h"

#include <QPointer>
#include <QPushButton>

namespace {

class TimedEventsTest : public TimersTest {
protected:
    forms::Timer &timer(int n) { return events().TimedEvent->at(n); }
    const TimedEventRecord &record(int n) { return events().Records.at(n); }
    int highestEvent() { return events().TimedEvent->ubound(); }
    // Runs a script as the frame's scripts do: its requests carried out.
    void play(const QString &script) { ASSERT_FALSE(game().ExecuteVBScriptAndConsequences(script)); }
};

TEST_F(TimedEventsTest, DurationsBecomeWholeMillisecondsUpToSixtyFiveSeconds) {
    const QString tooLong = " The duration of a timed event cannot be greater than 65 seconds.";
    struct Case {
        const char *duration; // as the script writes it
        int number;           // what CreateTimedEvent returns
        int interval;         // of timer 1, when it was made
        QString box;
    };
    const Case cases[] = {
        {"1", 1, 1000, {}},
        {"65", 1, 65000, {}},
        {"65.001", 0, -1, tooLong},
        {"0.0004", 1, 0, {}}, // 0.4 ms: no countdown at all
        {"0.0015", 1, 2, {}}, // halves go to the even neighbour
        {"0.0025", 1, 2, {}},
        {"\"2.5\"", 1, 2500, {}},
        {"0", 1, 0, {}},
        {"-1", 0, 0, " Unable to create the timed event #1. Invalid property value"},
        {"\"soon\"", 0, -1, " Unable to create the timed event #0. Type mismatch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        game().ResetTimedEvents();
        boxes->clear();
        ASSERT_FALSE(game().ExecuteVBScript(QStringLiteral("Result.Value = CreateTimedEvent(") + c.duration +
                                            ", \"Ticks.Value = 1\")"));
        EXPECT_EQ(result().toInt32(), c.number);
        EXPECT_EQ(errorSentences(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        if (c.interval < 0) {
            EXPECT_EQ(highestEvent(), 0) << "nothing is made";
            continue;
        }
        ASSERT_EQ(highestEvent(), 1);
        EXPECT_FALSE(timer(1).Enabled()) << "only the next start counts down";
        if (c.number == 0) {
            // The timer made before the failure stays, with an event that
            // can never fire.
            EXPECT_FALSE(record(1).Active);
            EXPECT_EQ(record(1).Code, "");
            continue;
        }
        EXPECT_EQ(timer(1).Interval(), c.interval);
        EXPECT_TRUE(record(1).Active);
        EXPECT_FALSE(record(1).RepeatForever);
        EXPECT_EQ(record(1).Code, "Ticks.Value = 1");
    }
}

TEST_F(TimedEventsTest, AOneShotEventFiresOnceAndARepeatingOneUntilItIsRemoved) {
    play("Result.Value = CreateTimedEvent(60, \"Ticks.Value = Ticks.Value + 1\", False) & \",\" & "
         "CreateTimedEvent(60, \"Ticks.Value = Ticks.Value + 10\", True)");
    EXPECT_EQ(result().toString(), "1,2");
    // The script's requests started both countdowns.
    EXPECT_TRUE(timer(1).Enabled());
    EXPECT_TRUE(timer(2).Enabled());

    for (int tick = 0; tick < 2; ++tick) {
        events().TimedEvent_Timer(1);
        events().TimedEvent_Timer(2);
    }
    EXPECT_EQ(value("Ticks"), 1 + 10 + 10);
    EXPECT_FALSE(record(1).Active);
    EXPECT_FALSE(timer(1).Enabled());
    EXPECT_EQ(timer(1).Interval(), 0);
    EXPECT_TRUE(record(2).Active);
    EXPECT_TRUE(timer(2).Enabled());
    EXPECT_EQ(timer(2).Interval(), 60000);

    play("RemoveTimedEvent 2");
    events().TimedEvent_Timer(2);
    EXPECT_EQ(value("Ticks"), 21);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(TimedEventsTest, EventsCountDownOnTheirOwnOnceTheCreatingScriptReturned) {
    play("CreateTimedEvent 0.02, \"Ticks.Value = Ticks.Value + 1\"\r\n"
         "CreateTimedEvent 0.02, \"Other.Value = Other.Value + 1\", True");
    EXPECT_EQ(value("Ticks"), 0) << "nothing fires inside the creating script";
    ASSERT_TRUE(pumpUntil([&] { return value("Ticks") == 1 && value("Other") >= 3; }));
    EXPECT_EQ(value("Ticks"), 1);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(TimedEventsTest, AFailingEventStopsForGoodAndItsRequestsAreDropped) {
    for (const char *repeat : {"True", "False"}) {
        SCOPED_TRACE(repeat);
        game().ResetTimedEvents();
        boxes->clear();
        play(QStringLiteral("CreateTimedEvent 60, \"Ticks.Value = Ticks.Value + 1 : GoToFrame "
                            "\"\"Second\"\" : Err.Raise 5\", ") +
             repeat);
        events().TimedEvent_Timer(1);
        EXPECT_EQ(boxes->count(), 1) << "the script error box";
        EXPECT_FALSE(record(1).Active);
        EXPECT_FALSE(timer(1).Enabled());
        EXPECT_EQ(timer(1).Interval(), 0);
        EXPECT_EQ(game().CurrentFrameName, "Start");
        events().TimedEvent_Timer(1);
        EXPECT_EQ(boxes->count(), 1);
    }
    EXPECT_EQ(value("Ticks"), 2);
}

TEST_F(TimedEventsTest, NumbersAreNotReusedAfterARemoval) {
    play("a = CreateTimedEvent(60, \"Ticks.Value = 1\", True)\r\n"
         "b = CreateTimedEvent(60, \"Ticks.Value = 2\", True)\r\n"
         "RemoveTimedEvent a\r\n"
         "Result.Value = a & \",\" & b & \",\" & CreateTimedEvent(60, \"Ticks.Value = 3\")");
    EXPECT_EQ(result().toString(), "1,2,3");
    // The removed event's timer stays loaded with its interval, stopped,
    // and no start wakes it.
    EXPECT_FALSE(record(1).Active);
    EXPECT_FALSE(timer(1).Enabled());
    EXPECT_EQ(timer(1).Interval(), 60000);
    EXPECT_EQ(record(1).Code, "Ticks.Value = 1");
    game().StartTimedEvents();
    EXPECT_FALSE(timer(1).Enabled());
    EXPECT_TRUE(timer(2).Enabled());
    EXPECT_TRUE(timer(3).Enabled());

    // Nothing to remove: no box.
    play("RemoveTimedEvent 0 : RemoveTimedEvent 4 : RemoveTimedEvent 32000");
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    EXPECT_TRUE(timer(2).Enabled());
    play("RemoveTimedEvent -1");
    EXPECT_EQ(errorSentences(), QStringList{" Unable to remove the timed event #-1. Subscript out of range"});
}

TEST_F(TimedEventsTest, AFrameChangeAskedForInsideAnEventsOwnTickBelongsToTheNewFrame) {
    writeGame("CreateTimedEvent 30, |Ticks.Value = 5|");
    play("CreateTimedEvent 0.01, \"Other.Value = Other.Value + 1 : GoToFrame \"\"Second\"\"\", True");
    QPointer<forms::Timer> ticking = &timer(1);
    ASSERT_TRUE(pumpUntil([this] { return game().CurrentFrameName == "Second"; }));
    EXPECT_EQ(value("Other"), 1);
    // The new frame's own event, counting, untouched by the old tick.
    ASSERT_EQ(highestEvent(), 1);
    EXPECT_NE(&timer(1), ticking.data());
    EXPECT_EQ(record(1).Code, "Ticks.Value = 5");
    EXPECT_TRUE(record(1).Active);
    EXPECT_TRUE(timer(1).Enabled());
    EXPECT_EQ(timer(1).Interval(), 30000);
    EXPECT_TRUE(pumpUntil([&] { return ticking.isNull(); })) << "the old timer goes once its tick ended";
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(TimedEventsTest, AnEventThatOpenedAFrameAndThenFailedLeavesTheNewFramesEventsAlone) {
    // The script opens the frame itself and creates the new frame's event
    // before it fails.
    play("CreateTimedEvent 60, \"WindowObject.OpenFrame \"\"Second\"\", False, 0, 0 : "
         "CreateTimedEvent 30, \"\"Ticks.Value = 5\"\" : Err.Raise 5\", True");
    events().TimedEvent_Timer(1);
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(boxes->count(), 1) << "the script error box";
    ASSERT_EQ(highestEvent(), 1);
    EXPECT_EQ(record(1).Code, "Ticks.Value = 5");
    EXPECT_TRUE(record(1).Active);
    EXPECT_EQ(timer(1).Interval(), 30000);
}

TEST_F(TimedEventsTest, AnEventCreatedBeforeAFrameChangeNeverFires) {
    play("CreateTimedEvent 0.01, \"Ticks.Value = 1\" : GoToFrame \"Second\"");
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(highestEvent(), 0);
    EXPECT_EQ(events().Records.size(), 1u);
}

TEST_F(TimedEventsTest, NothingFiresWhileTheLoadWindowIsOpenAndEveryActiveEventCountsAgainAfter) {
    play("CreateTimedEvent 60, \"Ticks.Value = 1\"\r\nCreateTimedEvent 60, \"Ticks.Value = 2\", True\r\n"
         "CreateTimedEvent 60, \"Ticks.Value = 3\"");
    events().TimedEvent_Timer(1); // a one-shot that has fired
    play("RemoveTimedEvent 3");
    bool shown = false;
    WhenShown<frmLoadGame>([&](frmLoadGame &window) {
        shown = true;
        for (int n = 0; n <= 3; ++n)
            EXPECT_FALSE(timer(n).Enabled()) << n;
        EXPECT_TRUE(record(2).Active) << "pausing keeps the events";
        window.Command1->click();
    });
    game().ShowLoadGameWindow(false);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timer(1).Enabled());
    EXPECT_TRUE(timer(2).Enabled());
    EXPECT_FALSE(timer(3).Enabled());
}

TEST_F(TimedEventsTest, AHaltedGameFiresNothing) {
    play("CreateTimedEvent 60, \"Ticks.Value = 1\"");
    game().EverythingStopped = true;
    events().TimedEvent_Timer(1);
    game().EverythingStopped = false;
    EXPECT_EQ(value("Ticks"), 0);
    EXPECT_TRUE(record(1).Active);
}

// A runner that records the texts it is handed, how many handlers of the
// window were running meanwhile, and fails as told.
class RecordingRunner final : public ScriptRunner {
public:
    explicit RecordingRunner(GameWindowState &window) : window_(window) {}
    bool ExecuteVBScript(const QString &, bool) override { return true; }
    bool ExecuteVBScriptAndConsequences(const QString &sText, bool) override {
        texts.append(sText);
        handlersDuringRun.append(window_.RunningHandlers.Count());
        return failing;
    }
    void ExecuteConsequences() override {}

    QStringList texts;
    QList<int> handlersDuringRun;
    bool failing = false;

private:
    GameWindowState &window_;
};

// The events need no game window: the runner they are handed runs their code
// with its requests, while the window they are handed counts a running
// handler, so that a quit asked for meanwhile waits for the tick to return.
TEST(TimedEventsAloneTest, EventsRunTheirCodeOnTheRunnerTheyAreHanded) {
    QWidget window;
    GameWindowState state;
    RecordingRunner runner(state);
    TimedEvents events(window, state, runner);

    const int16_t once =
        events.CreateTimedEvent(automation::Variant::fromInt16(1), QStringLiteral("A = 1"), false);
    const int16_t again =
        events.CreateTimedEvent(automation::Variant::fromInt16(2), QStringLiteral("B = 1"), true);
    ASSERT_EQ(once, 1);
    ASSERT_EQ(again, 2);
    events.StartTimedEvents();
    EXPECT_TRUE(events.TimedEvent->at(once).Enabled());
    EXPECT_TRUE(events.TimedEvent->at(again).Enabled());

    events.TimedEvent_Timer(once);
    events.TimedEvent_Timer(once);
    events.TimedEvent_Timer(again);
    events.TimedEvent_Timer(again);
    EXPECT_EQ(runner.texts, QStringList({"A = 1", "B = 1", "B = 1"}));
    EXPECT_EQ(runner.handlersDuringRun, QList<int>({1, 1, 1}));
    EXPECT_EQ(state.RunningHandlers.Count(), 0);
    // The one-shot event fired and its timer stopped; the repeating one goes
    // on until its code fails.
    EXPECT_FALSE(events.TimedEvent->at(once).Enabled());
    EXPECT_TRUE(events.Records.at(again).Active);
    runner.failing = true;
    events.TimedEvent_Timer(again);
    EXPECT_FALSE(events.Records.at(again).Active);
    EXPECT_FALSE(events.TimedEvent->at(again).Enabled());
    events.TimedEvent_Timer(again);
    EXPECT_EQ(runner.texts.size(), 4);
}

} // namespace
