#include "forms/WindowlessControl.h"

#include "forms/ZOrder.h"

#include <QEvent>

namespace forms {

WindowlessControl::WindowlessControl(QWidget *parent) : QWidget(parent), Control(this) {
    // Moves over the control raise MouseMove without a button held, as the
    // toolkit's controls do.
    setMouseTracking(true);
    keepBelowWindowedSiblings();
}

void WindowlessControl::keepBelowWindowedSiblings() {
    const QWidget *parent = parentWidget();
    if (!parent || restacking_) return;
    // Only this control moved (it was made, reparented or restacked), and the
    // others keep the windowed layer above the windowless one: a windowed
    // sibling lies below this control exactly when the one just below it is
    // windowed. Looked for from the top, where a new control stands.
    const QObjectList &children = parent->children();
    bool windowedBelow = false;
    for (qsizetype i = children.lastIndexOf(const_cast<WindowlessControl *>(this)) - 1; i >= 0; --i) {
        auto *sibling = qobject_cast<QWidget *>(children.at(i));
        if (!sibling || sibling->isWindow()) continue;
        windowedBelow = !isWindowless(sibling);
        break;
    }
    if (!windowedBelow) return;
    restacking_ = true;
    bringToFront(this);
    restacking_ = false;
}

bool WindowlessControl::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::ZOrderChange)
        keepBelowWindowedSiblings();
    return handled;
}

void WindowlessControl::mousePressEvent(QMouseEvent *event) {
    raiseMousePress(event);
}

void WindowlessControl::mouseReleaseEvent(QMouseEvent *event) {
    raiseMouseRelease(event);
}

void WindowlessControl::mouseMoveEvent(QMouseEvent *event) {
    raiseMouseMove(event);
}

void WindowlessControl::mouseDoubleClickEvent(QMouseEvent *event) {
    raiseDoubleClick(event);
}

} // namespace forms
