#pragma once

#include "system/Clock.h"

namespace vbscript {

// A run that went past the script control's time-out. Not a script error:
// On Error Resume Next does not catch it.
struct ScriptTimeout {};

// The time one run of a script has taken towards its time-out, on the clock
// in use: from its start, less the time it spent waiting for the user.
struct RunClock {
    sys::Clock::Duration start = sys::currentClock().now();
    sys::Clock::Duration excluded{};
    // The wait that this run is in now, if any; its time is taken off at its end.
    const void *inWait = nullptr;
    // The run that was going on when this one began, on this thread.
    RunClock *outer = nullptr;
    // The time-out of the engine the run belongs to, in milliseconds (-1 for
    // none); the engine outlives its runs.
    const int *timeoutMs = nullptr;

    sys::Clock::Duration spent() const { return sys::currentClock().now() - start - excluded; }
    bool pastTimeout() const {
        return timeoutMs && *timeoutMs >= 0 && spent() > std::chrono::milliseconds(*timeoutMs);
    }
};

// For long work inside one call from a script (a folder listed against many
// patterns): called now and then, it ends the script run that made the call
// once that run is past its time-out, by throwing ScriptTimeout through the
// work and the call, as a loop in the script would end. Reads the clock only;
// nothing outside a run.
void checkRunDeadline();

// Registers a run's clock on this thread for as long as the run lasts, so
// that a wait for the user can take its time off every run it interrupts.
class RunningClock {
public:
    explicit RunningClock(RunClock &clock);
    ~RunningClock();
    RunningClock(const RunningClock &) = delete;
    RunningClock &operator=(const RunningClock &) = delete;

private:
    RunClock &clock_;
};

// A wait that the user ends: a message or input box, a wait that pumps
// window messages for a set time or until another program ends. Its time
// does not count towards the time-out of the script runs that are waiting on
// it; a run started by an event inside the wait has its own clock. Every
// other call a script makes into the player counts, however long it takes.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait &) = delete;
    UserWait &operator=(const UserWait &) = delete;

private:
    sys::Clock::Duration start_;
};

} // namespace vbscript
