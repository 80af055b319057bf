#include "FormsTestSupport.h"
#include "ManualClock.h"

#include "automation/VbError.h"
#include "forms/ControlArray.h"
#include "forms/HandlerGuard.h"
#include "forms/Timer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Timers count down on a clock the test moves; nothing here waits for real time.
class Timer : public testing::Test {
public:
    ManualClock clock;
};

// A timer that notes when it first ticks, in milliseconds from the watch's
// making on the test's clock (-1 until then).
struct FirstTickWatch {
    explicit FirstTickWatch(ManualClock &clock) : clock(clock), made(clock.now()) {
        timer.onTimer([this] {
            if (firstTick < 0) firstTick = elapsedMs();
        });
    }
    long elapsedMs() {
        return long(std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - made).count());
    }
    ManualClock &clock;
    sys::Clock::Duration made;
    forms::Timer timer;
    long firstTick = -1;
};

TEST_F(Timer, IntervalLimits) {
    struct Case {
        int interval;
        int error;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {65535, 0}, {65536, 380}, {-1, 380}, {100000, 380}};
    for (const Case &c : cases) {
        forms::Timer timer;
        timer.setInterval(250);
        QString description;
        EXPECT_EQ(errorOf([&] { timer.setInterval(c.interval); }, &description), c.error) << c.interval;
        if (c.error) {
            EXPECT_EQ(description, "Invalid property value");
            EXPECT_EQ(timer.Interval(), 250) << "a refused value leaves the interval";
        } else {
            EXPECT_EQ(timer.Interval(), c.interval);
        }
    }
}

TEST_F(Timer, IntervalZeroNeverFires) {
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] { ++ticks; });
    timer.setInterval(0);
    timer.setEnabled(false);
    timer.setEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    clock.advance(150ms);
    EXPECT_EQ(ticks, 0);
    // A disabled timer with an interval does not fire either.
    timer.setEnabled(false);
    timer.setInterval(10);
    clock.advance(100ms);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Timer, TicksAtTheEndOfEveryInterval) {
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] { ++ticks; });
    timer.setInterval(100);
    clock.advance(99ms);
    EXPECT_EQ(ticks, 0);
    clock.advance(1ms);
    EXPECT_EQ(ticks, 1);
    clock.advance(250ms);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timer, SettingTheIntervalOrEnablingRestartsTheCountdown) {
    enum class Restart { SameInterval, DisableEnable };
    for (Restart restart : {Restart::SameInterval, Restart::DisableEnable}) {
        FirstTickWatch watch(clock);
        watch.timer.setInterval(1000);
        clock.advance(200ms);
        ASSERT_LT(watch.firstTick, 0);
        if (restart == Restart::SameInterval) {
            watch.timer.setInterval(1000);
        } else {
            watch.timer.setEnabled(false);
            watch.timer.setEnabled(true);
        }
        // The first countdown would have ended at 1000 ms.
        clock.advance(999ms);
        EXPECT_LT(watch.firstTick, 0) << "the countdown did not start again";
        clock.advance(1ms);
        EXPECT_EQ(watch.firstTick, 1200);
    }
}

TEST_F(Timer, EnablingAnEnabledTimerKeepsItsCountdown) {
    FirstTickWatch watch(clock);
    watch.timer.setInterval(1000);
    clock.advance(500ms);
    watch.timer.setEnabled(true);
    clock.advance(500ms);
    EXPECT_EQ(watch.firstTick, 1000) << "the countdown started again";
}

TEST_F(Timer, HandlerDisablesItsOwnTimer) {
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] {
        ++ticks;
        timer.setEnabled(false);
        clock.advance(30ms); // a wait inside the handler sees no further tick
    });
    timer.setInterval(5);
    clock.advance(200ms);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(Timer, TicksArriveInsideAWaitOfTheTimersOwnHandler) {
    forms::Timer timer;
    int ticks = 0;
    int deepest = 0;
    int depth = 0;
    timer.onTimer([&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1) clock.advance(25ms); // five more countdowns end inside this wait
        --depth;
    });
    timer.setInterval(5);
    clock.advance(5ms);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(deepest, 2);
}

TEST_F(Timer, ExceptionInHandlerStaysInside) {
    std::vector<QString> failures;
    auto previous = forms::setHandlerFailureReporter(
        [&](const char *, const QString &what) { failures.push_back(what); });
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] {
        if (++ticks <= 2) throw automation::VbError(automation::errc::kTypeMismatch);
    });
    timer.setInterval(5);
    clock.advance(15ms);
    EXPECT_EQ(ticks, 3);
    forms::setHandlerFailureReporter(std::move(previous));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures.front().contains("Type mismatch"));
}

TEST_F(Timer, ArrayElementsTakeTheTemplateSettingsAndCanUnloadThemselves) {
    QObject owner;
    auto *templateTimer = new forms::Timer(&owner);
    templateTimer->setInterval(0); // enabled, never fires
    forms::ControlArray<forms::Timer> timers(templateTimer);
    std::vector<int> fired;
    for (int index : {1, 2}) {
        forms::Timer &timer = timers.load(index);
        EXPECT_EQ(timer.parent(), &owner);
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), 0);
        EXPECT_EQ(timer.Index(), index);
        timer.onTimer([&, index] {
            fired.push_back(index);
            timers.unload(index); // one shot, as simulated clicks are
        });
        timer.setInterval(index * 10);
    }
    EXPECT_EQ(templateTimer->Index(), 0);
    clock.advance(100ms);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(timers.ubound(), 0);
}

} // namespace
