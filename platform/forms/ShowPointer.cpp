#include "forms/ShowPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

namespace {
int showCount = 0;
}

int showPointer(bool show) {
    const bool wasShown = showCount >= 0;
    showCount += show ? 1 : -1;
    const bool shown = showCount >= 0;
    if (wasShown && !shown) QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    if (!wasShown && shown) QGuiApplication::restoreOverrideCursor();
    return showCount;
}

} // namespace forms
