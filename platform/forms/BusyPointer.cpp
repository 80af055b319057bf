#include "forms/BusyPointer.h"

#include "forms/DragPointer.h"

#include <QApplication>
#include <QCursor>

#include <optional>

namespace forms {

namespace {

ScreenPointer current = ScreenPointer::Default;
std::optional<QCursor> dragPointer;
bool overridden = false;

Qt::CursorShape shapeOf(ScreenPointer pointer) {
    switch (pointer) {
        case ScreenPointer::Hourglass: return Qt::WaitCursor;
        case ScreenPointer::ArrowAndHourglass: return Qt::BusyCursor;
        default: return Qt::ArrowCursor;
    }
}

// One override cursor at most: the drag pointer while a drag runs, else the
// screen pointer unless it is the default.
void applyOverride() {
    std::optional<QCursor> wanted = dragPointer;
    if (!wanted && current != ScreenPointer::Default) wanted = QCursor(shapeOf(current));
    if (!wanted) {
        if (overridden) QApplication::restoreOverrideCursor();
        overridden = false;
    } else if (overridden) {
        QApplication::changeOverrideCursor(*wanted);
    } else {
        QApplication::setOverrideCursor(*wanted);
        overridden = true;
    }
}

} // namespace

void setScreenPointer(ScreenPointer pointer) {
    current = pointer;
    applyOverride();
}

ScreenPointer screenPointer() {
    return current;
}

namespace detail {
void setDragPointer(const QCursor *cursor) {
    dragPointer = cursor ? std::optional<QCursor>(*cursor) : std::nullopt;
    applyOverride();
}
} // namespace detail

} // namespace forms
