#pragma once

#include "system/Clock.h"

#include <atomic>
#include <functional>
#include <vector>

// A clock that stands still until the test moves it, put in use for its own
// lifetime; alarms made on it that outlive it never go off. Moving it runs, in time order, every alarm whose
// countdown ends on the way, at the moment it ends; an alarm's handler may move the clock again (a wait
// inside a timer's tick), and the outer move then goes on from there. A pause of the player (sleepFor) moves
// it by the pause.
class ManualClock : public sys::Clock {
public:
    ManualClock();
    ~ManualClock() override;

    // Moves the clock forward by `span`, running the alarms due on the way.
    void advance(Duration span);
    // Also moves the clock by `step` at every reading: time that passes as
    // a loop runs, for a loop that only reads the clock (a script run that
    // must reach its time-out, a transition without pauses) with no one to
    // move the clock for it.
    void advanceOnEveryReading(Duration step) { stepPerReading_ = step.count(); }
    // Moves the clock forward to `time` (a reading, since the clock's
    // making), running the alarms due on the way; a time already passed
    // leaves it where it is.
    void advanceTo(Duration time);
    // Runs `hook` at every reading, before the time is read: a test that
    // looks at what a loop which only reads the clock shows between its
    // passes, or moves the clock for it (a transition given a sequence of
    // readings). Readings made inside the hook do not run it again. Empty
    // for none; for readings on the user-interface thread only.
    void onEveryReading(std::function<void()> hook) { readingHook_ = std::move(hook); }

    Duration now() override;
    void sleepFor(Duration span) override { advance(span); }
    // The time passes at once, then the pending messages run.
    void waitForEvents(std::chrono::milliseconds span) override;
    std::unique_ptr<sys::Alarm> newAlarm(std::chrono::milliseconds interval,
                                         std::function<void()> onDue) override;

private:
    class CountdownAlarm;
    std::atomic<Duration::rep> now_{0};
    std::atomic<Duration::rep> stepPerReading_{0};
    std::vector<CountdownAlarm *> alarms_;
    std::function<void()> readingHook_;
    bool inReadingHook_ = false;
    sys::ClockInUse inUse_{*this};
};
