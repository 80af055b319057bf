/*
 * An event filter on the application object sees each event before its receiver does, and
 * returning true for the listed input types ends delivery there.
 */
#include "scripting/InputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputBlock::InputBlock(QWidget *window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlock::~InputBlock() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlock::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu: {
            // An event for an object that is not a widget passes, as does everything once the
            // window is destroyed and window_ is null.
            auto *widget = qobject_cast<QWidget *>(watched);
            return window_ && widget && (widget == window_ || window_->isAncestorOf(widget));
        }
        default: return false;
    }
}
