#include "UserWait.h"

namespace vbscript {

namespace {

// The innermost run on this thread; runs nest strictly, as calls do.
thread_local RunClock *innermostRun = nullptr;

} // namespace

RunningClock::RunningClock(RunClock &clock) : clock_(clock) {
    clock_.outer = innermostRun;
    innermostRun = &clock_;
}

RunningClock::~RunningClock() {
    innermostRun = clock_.outer;
}

void checkRunDeadline() {
    if (innermostRun && innermostRun->pastTimeout()) throw ScriptTimeout{};
}

UserWait::UserWait() : start_(sys::currentClock().now()) {
    // A run already inside a wait (a box opened from a wait) keeps the
    // outer one, so no time is taken off twice.
    for (RunClock *c = innermostRun; c; c = c->outer)
        if (!c->inWait) c->inWait = this;
}

UserWait::~UserWait() {
    const sys::Clock::Duration waited = sys::currentClock().now() - start_;
    // The runs that were going on when the wait began are the ones going on now.
    for (RunClock *c = innermostRun; c; c = c->outer) {
        if (c->inWait != this) continue;
        c->excluded += waited;
        c->inWait = nullptr;
    }
}

} // namespace vbscript
