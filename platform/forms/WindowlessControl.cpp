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
    bool windowedBelow = false;
    for (QObject *child : parent->children()) {
        if (child == this) break;
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && !sibling->isWindow() && !isWindowless(sibling)) {
            windowedBelow = true;
            break;
        }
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
