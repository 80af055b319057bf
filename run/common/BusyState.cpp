#include "common/BusyState.h"

#include "forms/BusyPointer.h"

#include <QWidget>

void BeginBusy(QWidget *form) {
    forms::setScreenPointer(forms::ScreenPointer::Hourglass);
    if (form) form->setEnabled(false);
}

void EndBusy(QWidget *form) {
    if (form) form->setEnabled(true);
    forms::setScreenPointer(forms::ScreenPointer::Default);
}
