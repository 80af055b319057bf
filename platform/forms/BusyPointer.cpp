// The one arbiter of the application's override pointer: the hidden pointer
// of the show-pointer counter, the drag pointer and the screen pointer all
// share Qt's single override cursor, so each is decided here and only the
// winner is shown.
#include "forms/BusyPointer.h"

#include "forms/DragPointer.h"
#include "forms/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace forms {

namespace {

ScreenPointer current = ScreenPointer::Default;
std::optional<QCursor> icon;
std::optional<QCursor> dragPointer;
bool hidden = false;
bool overridden = false;

QCursor cursorOf(ScreenPointer pointer) {
    return cursorOfMousePointer(static_cast<int>(pointer), icon).value_or(QCursor(Qt::ArrowCursor));
}

// One override cursor at most: none while the pointer is hidden, else the
// drag pointer while a drag runs, else the screen pointer unless it is the
// default.
void applyOverride() {
    std::optional<QCursor> wanted;
    if (hidden)
        wanted = QCursor(Qt::BlankCursor);
    else if (dragPointer)
        wanted = dragPointer;
    else if (current != ScreenPointer::Default)
        wanted = cursorOf(current);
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

void setScreenIcon(const std::optional<QCursor> &newIcon) {
    icon = newIcon;
    applyOverride();
}

std::optional<QCursor> screenIcon() {
    return icon;
}

namespace detail {
void setDragPointer(const QCursor *cursor) {
    dragPointer = cursor ? std::optional<QCursor>(*cursor) : std::nullopt;
    applyOverride();
}

void setPointerHidden(bool isHidden) {
    hidden = isHidden;
    applyOverride();
}
} // namespace detail

} // namespace forms
