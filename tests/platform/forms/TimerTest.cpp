#include "FormsTestSupport.h"

#include "forms/ControlArray.h"
#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "forms/Timer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using formstest::pumpFor;
using formstest::pumpUntil;

namespace {

// A timer that notes when it first ticks, in milliseconds from the watch's
// making (-1 until then).
struct FirstTickWatch {
    FirstTickWatch() {
        timer.onTimer([this] {
            if (firstTick < 0) firstTick = clock.elapsed();
        });
        clock.start();
    }
    forms::Timer timer;
    QElapsedTimer clock;
    qint64 firstTick = -1;
};

TEST(Timer, IntervalLimits) {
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

TEST(Timer, IntervalZeroNeverFires) {
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] { ++ticks; });
    timer.setInterval(0);
    timer.setEnabled(false);
    timer.setEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    pumpFor(150);
    EXPECT_EQ(ticks, 0);
    // A disabled timer with an interval does not fire either.
    timer.setEnabled(false);
    timer.setInterval(10);
    pumpFor(100);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, SettingTheIntervalOrEnablingRestartsTheCountdown) {
    enum class Restart { SameInterval, DisableEnable };
    for (Restart restart : {Restart::SameInterval, Restart::DisableEnable}) {
        FirstTickWatch watch;
        // The interval leaves the pump before the restart most of a second
        // of lateness before the first countdown could end.
        watch.timer.setInterval(1000);
        pumpFor(200);
        ASSERT_LT(watch.firstTick, 0) << "the pump overran the whole interval";
        const qint64 restartedAt = watch.clock.elapsed();
        if (restart == Restart::SameInterval) {
            watch.timer.setInterval(1000);
        } else {
            watch.timer.setEnabled(false);
            watch.timer.setEnabled(true);
        }
        ASSERT_TRUE(pumpUntil([&] { return watch.firstTick >= 0; }));
        EXPECT_GE(watch.firstTick, restartedAt + 950);
    }
}

TEST(Timer, EnablingAnEnabledTimerKeepsItsCountdown) {
    FirstTickWatch watch;
    watch.timer.setInterval(1000);
    pumpFor(500);
    const qint64 enabledAgainAt = watch.clock.elapsed();
    watch.timer.setEnabled(true);
    ASSERT_TRUE(pumpUntil([&] { return watch.firstTick >= 0; }));
    // A restarted countdown would end no sooner than 950 ms after the
    // enabling; the kept one ends at 1000 ms from the start, which leaves
    // at least 450 ms for a late tick.
    EXPECT_LT(watch.firstTick, enabledAgainAt + 950) << "the countdown started again";
}

TEST(Timer, HandlerDisablesItsOwnTimer) {
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] {
        ++ticks;
        timer.setEnabled(false);
        pumpFor(30); // a wait inside the handler sees no further tick
    });
    timer.setInterval(5);
    pumpFor(200);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, ExceptionInHandlerStaysInside) {
    std::vector<QString> failures;
    auto previous = forms::setHandlerFailureReporter(
        [&](const char *, const QString &what) { failures.push_back(what); });
    forms::Timer timer;
    int ticks = 0;
    timer.onTimer([&] {
        if (++ticks <= 2) throw automation::VbError(automation::errc::TypeMismatch);
    });
    timer.setInterval(5);
    EXPECT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    forms::setHandlerFailureReporter(std::move(previous));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures.front().contains("Type mismatch"));
}

TEST(Timer, ArrayElementsTakeTheTemplateSettingsAndCanUnloadThemselves) {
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
    EXPECT_TRUE(pumpUntil([&] { return fired.size() == 2; }));
    pumpFor(60);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(timers.ubound(), 0);
}

} // namespace
