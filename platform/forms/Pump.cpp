#include "forms/Pump.h"

#include "system/Clock.h"

#include <QCoreApplication>

#include <chrono>

namespace forms {

void processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForPendingEvents(int maxMilliseconds) {
    // The sleep is the clock's, so that a wait on a test's clock lets the
    // time pass at once.
    sys::currentClock().waitForEvents(std::chrono::milliseconds(maxMilliseconds));
}

} // namespace forms
