#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class ScriptRunner;
struct GameWindowState;
namespace automation {
class Variant;
}
namespace forms {
class Timer;
template <typename T>
class ControlArray;
} // namespace forms

// One timed event: the script text it runs and whether it may still fire.
struct TimedEventRecord {
    // Cleared when a one-shot event fired, when the script failed and when
    // the event was removed.
    bool Active = false;
    // The event stays active after it fired.
    bool RepeatForever = false;
    QString Code;
};

// The timed events of the frame on screen: script code that runs once, or
// again and again, after a delay of up to 65 seconds. Scripts create them;
// they count down only once the creating script has returned and its
// requests were carried out, stop while the load or save window is open, and
// vanish when the next frame opens or a new game begins. Element k of the
// timer array and record k belong to event k; element 0 is the template and
// never fires. Numbers are not reused before the next reset.
class TimedEvents {
public:
    // The events' timers belong to `window`.
    TimedEvents(QWidget &window, GameWindowState &windowState, ScriptRunner &scripts);
    ~TimedEvents();

    // The new event's number, or 0 when the duration (seconds, with a
    // fraction) was refused or the event could not be made; both show a box.
    int16_t CreateTimedEvent(const automation::Variant &Duration, const QString &sCode, bool bRepeatForever);
    // Stops event `index` for good; 0 and numbers above the last do nothing.
    void RemoveTimedEvent(int16_t index);
    // The tick of event `Index`.
    void TimedEvent_Timer(int16_t Index);
    // Forgets every event (a frame opens, a new game begins).
    void ResetTimedEvents();
    // Starts the countdown of every active event that is not counting.
    void StartTimedEvents();
    // Stops every countdown; the events stay as they are.
    void PauseTimedEvents();

    std::unique_ptr<forms::ControlArray<forms::Timer>> TimedEvent;
    // The records, from 0 (never used) to the highest event number.
    std::vector<TimedEventRecord> Records;

private:
    // One-shot after its tick, or failed: inactive, and its timer can never
    // fire again.
    void Deactivate(int16_t Index);

    GameWindowState &windowState_;
    ScriptRunner &scripts_;
    // Counts the resets, so that a tick whose script led to a reset (a frame
    // change, a new game) leaves the records of the new frame alone.
    unsigned resetCount_ = 0;
};
