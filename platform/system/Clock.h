#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace sys {

// A repeating countdown, running from its making: calls its handler on the
// user-interface thread at the end of every interval until it is destroyed,
// which may happen inside that handler.
class Alarm {
public:
    virtual ~Alarm() = default;
};

// The one clock the player's timers, waits and script time-outs read. Time
// only moves forward on it, so a change of the wall clock breaks no pace.
// The steady clock of the machine is in use unless a test puts in a clock of
// its own, which moves only when the test says so.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    virtual ~Clock() = default;
    // The time since a fixed start; only differences mean anything.
    virtual Duration now() = 0;
    // Lets `span` pass without doing anything.
    virtual void sleepFor(Duration span) = 0;
    // Runs the pending window messages; when there are none, first sleeps
    // until one arrives or at most `span` passes.
    virtual void waitForEvents(std::chrono::milliseconds span) = 0;
    virtual std::unique_ptr<Alarm> newAlarm(std::chrono::milliseconds interval,
                                            std::function<void()> onDue) = 0;
};

// The clock in use.
Clock &currentClock();

// Puts a clock in use for this object's lifetime; the one before comes back
// at its end. Alarms run on the clock in use when they are made.
class ClockInUse {
public:
    explicit ClockInUse(Clock &clock);
    ~ClockInUse();
    ClockInUse(const ClockInUse &) = delete;
    ClockInUse &operator=(const ClockInUse &) = delete;

private:
    Clock *previous_;
};

// Seconds on the clock in use, for code that counts its time in seconds (the
// inventory slide).
double clockSeconds();

} // namespace sys
