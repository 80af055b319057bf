#pragma once

#include "system/Clock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace bench {

// The player's clock for a benchmark that sets the time its subject sees,
// put in use for its own lifetime: every reading first calls the reading
// hook, then gives the time and moves it on by a step, so that a loop paced
// by the clock runs the same passes however fast the machine is. A pause of
// the player calls the pause hook and passes at once: pauses are no part of
// what is measured. Waits for messages and timers keep the machine's clock.
class SteppedClock : public sys::Clock {
public:
    explicit SteppedClock(Duration step) : step_(step) {}

    std::function<void()> onReading;
    std::function<void()> onPause;

    Duration now() override {
        if (onReading) onReading();
        return std::exchange(time_, time_ + step_);
    }
    void sleepFor(Duration) override {
        if (onPause) onPause();
    }
    void waitForEvents(std::chrono::milliseconds span) override { machine_.waitForEvents(span); }
    std::unique_ptr<sys::Alarm> newAlarm(std::chrono::milliseconds interval,
                                         std::function<void()> onDue) override {
        return machine_.newAlarm(interval, std::move(onDue));
    }

private:
    sys::Clock &machine_ = sys::currentClock();
    Duration step_;
    Duration time_{};
    sys::ClockInUse inUse_{*this};
};

} // namespace bench
