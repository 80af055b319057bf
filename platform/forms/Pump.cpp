#include "forms/Pump.h"

#include <QCoreApplication>
#include <QTimer>

namespace forms {

void processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForPendingEvents(int maxMilliseconds) {
    // The timer is the message that ends the sleep when nothing else comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMilliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace forms
