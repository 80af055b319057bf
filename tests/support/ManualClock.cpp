#include "ManualClock.h"

#include <QCoreApplication>

#include <algorithm>

class ManualClock::CountdownAlarm : public sys::Alarm {
public:
    CountdownAlarm(ManualClock &clock, Duration interval, std::function<void()> onDue)
        : clock_(&clock), onDue_(std::move(onDue)), interval_(interval),
          due_(Duration(clock.now_.load()) + interval) {
        clock_->alarms_.push_back(this);
    }
    ~CountdownAlarm() override {
        if (clock_) std::erase(clock_->alarms_, this);
    }
    CountdownAlarm(const CountdownAlarm &) = delete;
    CountdownAlarm &operator=(const CountdownAlarm &) = delete;

    // Null once the clock is gone: the alarm never goes off again.
    ManualClock *clock_;
    std::function<void()> onDue_;
    Duration interval_;
    Duration due_;
};

ManualClock::ManualClock() = default;

ManualClock::~ManualClock() {
    for (CountdownAlarm *alarm : alarms_)
        alarm->clock_ = nullptr;
}

ManualClock::Duration ManualClock::now() {
    if (readingHook_ && !inReadingHook_) {
        // The flag falls again even when the hook throws (a test's failing clock).
        struct Raised {
            bool &flag;
            explicit Raised(bool &f) : flag(f) { flag = true; }
            ~Raised() { flag = false; }
        } raised(inReadingHook_);
        readingHook_();
    }
    return Duration(now_.fetch_add(stepPerReading_.load()));
}

void ManualClock::advance(Duration span) {
    const Duration target = Duration(now_.load()) + span;
    while (true) {
        const auto next = std::min_element(
            alarms_.begin(), alarms_.end(),
            [](const CountdownAlarm *a, const CountdownAlarm *b) { return a->due_ < b->due_; });
        if (next == alarms_.end() || (*next)->due_ > target) break;
        CountdownAlarm &alarm = **next;
        now_.store(std::max(now_.load(), alarm.due_.count()));
        alarm.due_ += alarm.interval_;
        // The handler may destroy the alarm or move the clock: it runs from a
        // copy, and nothing of the alarm is touched after it.
        const std::function<void()> onDue = alarm.onDue_;
        onDue();
    }
    now_.store(std::max(now_.load(), target.count()));
}

void ManualClock::advanceTo(Duration time) {
    advance(std::max(Duration::zero(), time - Duration(now_.load())));
}

void ManualClock::waitForEvents(std::chrono::milliseconds span) {
    advance(span);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::unique_ptr<sys::Alarm> ManualClock::newAlarm(std::chrono::milliseconds interval,
                                                  std::function<void()> onDue) {
    return std::make_unique<CountdownAlarm>(*this, interval, std::move(onDue));
}
