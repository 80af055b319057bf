#include "timers/TimedEvents.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/GameWindowState.h"
#include "core/ScriptRunner.h"
#include "forms/ControlArray.h"
#include "forms/Timer.h"

namespace {

// A timer interval holds at most 65535 ms, so whole seconds end at 65.
constexpr double kLongestDurationSeconds = 65;
constexpr double kMillisecondsPerSecond = 1000;

// The timer interval of a duration in seconds: rounded to whole
// milliseconds, halves to the even neighbour. A value outside the range of
// an interval fails as the timer refuses it.
int IntervalOf(double seconds) {
    return automation::Variant::fromDouble(seconds * kMillisecondsPerSecond).toInt32();
}

} // namespace

TimedEvents::TimedEvents(QWidget &window, GameWindowState &windowState, ScriptRunner &scripts)
    : Records(1), windowState_(windowState), scripts_(scripts) {
    auto *templateTimer = new forms::Timer(&window);
    templateTimer->setObjectName(QStringLiteral("TimedEvent"));
    templateTimer->setEnabled(false);
    templateTimer->setInterval(0);
    TimedEvent =
        std::make_unique<forms::ControlArray<forms::Timer>>(templateTimer, [this](const forms::Timer &model) {
            forms::Timer *timer = model.cloneSettings();
            timer->onTimer([this, timer] { TimedEvent_Timer(static_cast<int16_t>(timer->Index())); });
            return timer;
        });
}

TimedEvents::~TimedEvents() = default;

int16_t TimedEvents::CreateTimedEvent(const automation::Variant &Duration, const QString &sCode,
                                      bool bRepeatForever) {
    int n = 0;
    try {
        const double seconds = Duration.toDouble();
        if (seconds > kLongestDurationSeconds) {
            ShowErrorBox(QStringLiteral(" The duration of a timed event cannot be greater than 65 seconds."));
            return 0;
        }
        n = TimedEvent->ubound() + 1;
        // A copy of the template: disabled until the next start.
        forms::Timer &timer = TimedEvent->load(n);
        Records.resize(n + 1);
        timer.setInterval(IntervalOf(seconds));
        Records[n] = {true, bRepeatForever, sCode};
        return static_cast<int16_t>(n);
    } catch (const std::exception &error) {
        // What was made before the failure stays, inactive and without code.
        ShowErrorBox(QStringLiteral(" Unable to create the timed event #") + QString::number(n) +
                     QStringLiteral(". ") + ErrorDescription(error));
        return 0;
    }
}

void TimedEvents::RemoveTimedEvent(int16_t index) {
    try {
        if (index == 0 || index > TimedEvent->ubound()) return;
        if (index < 0) throw automation::VbError(automation::errc::kSubscriptOutOfRange);
        Records[index].Active = false;
        TimedEvent->at(index).setEnabled(false);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to remove the timed event #") + QString::number(index) +
                     QStringLiteral(". ") + ErrorDescription(error));
    }
}

void TimedEvents::TimedEvent_Timer(int16_t Index) {
    HandlerScope running(windowState_.RunningHandlers);
    try {
        if (windowState_.EverythingStopped) return;
        if (Index <= 0 || static_cast<size_t>(Index) >= Records.size()) return;
        const TimedEventRecord record = Records[Index];
        if (!record.Active || record.Code.isEmpty()) return;
        // Before the script, so that a wait inside it sees no second tick.
        if (!record.RepeatForever) Deactivate(Index);
        const unsigned resets = resetCount_;
        const bool failed = scripts_.ExecuteVBScriptAndConsequences(record.Code, true);
        // After a reset the number belongs to no event of this frame.
        if (failed && resets == resetCount_) Deactivate(Index);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Error in TimedEvent_Timer. ") + ErrorDescription(error));
    }
}

void TimedEvents::Deactivate(int16_t Index) {
    Records[Index].Active = false;
    forms::Timer &timer = TimedEvent->at(Index);
    timer.setEnabled(false);
    timer.setInterval(0);
}

void TimedEvents::ResetTimedEvents() {
    ++resetCount_;
    Records.assign(1, TimedEventRecord{});
    // A tick that is running keeps its timer until it returns: unloading
    // only frees the number and deletes the timer later.
    TimedEvent->unloadAll();
    forms::Timer &templateTimer = TimedEvent->at(0);
    templateTimer.setEnabled(false);
    templateTimer.setInterval(0);
}

void TimedEvents::StartTimedEvents() {
    for (forms::Timer *timer : TimedEvent->elements()) {
        const int index = timer->Index();
        if (index == 0 || static_cast<size_t>(index) >= Records.size()) continue;
        // A running countdown goes on undisturbed.
        if (Records[index].Active && !timer->Enabled()) timer->setEnabled(true);
    }
}

void TimedEvents::PauseTimedEvents() {
    for (forms::Timer *timer : TimedEvent->elements())
        timer->setEnabled(false);
}
