#include "system/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <thread>

namespace sys {

namespace {

// A countdown of the toolkit's own, precise to the millisecond. The timer
// goes with the next pass over the events, since the alarm may go inside
// its own handler.
class ToolkitAlarm : public Alarm {
public:
    ToolkitAlarm(std::chrono::milliseconds interval, std::function<void()> onDue) : timer_(new QTimer) {
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, std::move(onDue));
        timer_->start(interval);
    }
    ~ToolkitAlarm() override {
        timer_->stop();
        QObject::disconnect(timer_, nullptr, nullptr, nullptr);
        timer_->deleteLater();
    }
    ToolkitAlarm(const ToolkitAlarm &) = delete;
    ToolkitAlarm &operator=(const ToolkitAlarm &) = delete;

private:
    QTimer *timer_;
};

class SteadyClock : public Clock {
public:
    Duration now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void sleepFor(Duration span) override { std::this_thread::sleep_for(span); }
    void waitForEvents(std::chrono::milliseconds span) override {
        // The timer is the message that ends the sleep when nothing else comes.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(span);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    std::unique_ptr<Alarm> newAlarm(std::chrono::milliseconds interval,
                                    std::function<void()> onDue) override {
        return std::make_unique<ToolkitAlarm>(interval, std::move(onDue));
    }
};

SteadyClock steadyClock;
// Read by script runs on any thread; changed only by tests, between runs.
std::atomic<Clock *> clockInUse{&steadyClock};

} // namespace

Clock &currentClock() {
    return *clockInUse.load();
}

ClockInUse::ClockInUse(Clock &clock) : previous_(clockInUse.exchange(&clock)) {}

ClockInUse::~ClockInUse() {
    clockInUse.store(previous_);
}

double clockSeconds() {
    return std::chrono::duration<double>(currentClock().now()).count();
}

} // namespace sys
