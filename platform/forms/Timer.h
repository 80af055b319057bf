#pragma once

#include "system/Clock.h"

#include <QObject>

#include <functional>
#include <memory>

namespace forms {

// The toolkit's timer control on the user-interface thread.
// - Interval in milliseconds, 0 to 65535; 0 never fires; anything else is
//   refused with error 380 "Invalid property value". Setting it (even to the
//   same value) restarts the countdown of an enabled timer.
// - Enabled: enabling a disabled timer starts a new countdown; setting it to
//   its current value changes nothing.
// - The handler runs on every tick under guardHandler, so an exception never
//   leaves the event dispatch. Ticks can arrive nested inside waits that
//   process pending messages, also inside the timer's own handler.
// - Every countdown runs on the clock in use when it starts (a test's clock
//   ticks it when the test moves that clock).
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The tick handler (the toolkit's Timer event).
    void onTimer(std::function<void()> handler) { handler_ = std::move(handler); }

    // The element's index in its control array; -1 for a plain timer.
    int Index() const;

    // A new timer with this one's interval and enabled state and the same
    // parent (the factory of control arrays). The handler is not copied.
    Timer *cloneSettings() const;

private:
    void restart();
    void tick();
    std::unique_ptr<sys::Alarm> countdown_;
    std::function<void()> handler_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace forms
