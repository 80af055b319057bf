#include "forms/Pump.h"

#include <QCoreApplication>

namespace forms {

void processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace forms
