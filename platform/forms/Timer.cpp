#include "forms/Timer.h"

#include "automation/VbError.h"
#include "forms/ControlArray.h"
#include "forms/HandlerGuard.h"

namespace forms {

Timer::Timer(QObject *parent) : QObject(parent) {}

void Timer::setInterval(int milliseconds) {
    if (milliseconds < 0 || milliseconds > 65535)
        throw automation::VbError(automation::errc::kInvalidPropertyValue);
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

int Timer::Index() const {
    return indexOf(this);
}

Timer *Timer::cloneSettings() const {
    auto *copy = new Timer(parent());
    copy->interval_ = interval_;
    copy->enabled_ = enabled_;
    copy->restart();
    return copy;
}

void Timer::restart() {
    // A new countdown on the clock in use now; the old one may be the one
    // whose tick is running, and an alarm may go while it calls back.
    countdown_.reset();
    if (enabled_ && interval_ > 0)
        countdown_ = sys::currentClock().newAlarm(std::chrono::milliseconds(interval_), [this] { tick(); });
}

void Timer::tick() {
    // The handler may disable, re-time or unload this very timer, or wait with
    // messages pumped; nothing here touches the timer after it returns.
    // The handler is copied first because it may replace itself.
    guardHandler("Timer", [handler = handler_] {
        if (handler) handler();
    });
}

} // namespace forms
