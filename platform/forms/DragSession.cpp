#include "forms/DragSession.h"

#include "forms/Control.h"
#include "forms/DragPointer.h"
#include "forms/HandlerGuard.h"
#include "forms/MousePointer.h"
#include "forms/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace forms::detail {

DragSession &DragSession::instance() {
    static DragSession session;
    return session;
}

void DragSession::begin(QWidget *source, const QPixmap &icon) {
    end();
    source_ = source;
    const QCursor pointer =
        icon.isNull() ? QCursor(Qt::DragMoveCursor)
                      : cursorOfPicture(icon.toImage(), QPoint(icon.width() / 2, icon.height() / 2));
    setDragPointer(&pointer);
    qApp->installEventFilter(this);
}

void DragSession::drop(const QPointF &globalPosition) {
    QPointer<QWidget> source = source_;
    QPointer<QWidget> target = controlAt(globalPosition);
    end();
    if (!source || !target) return;
    Control *control = controlOf(target);
    const QPointF position = target->mapFromGlobal(globalPosition);
    if (control->events.DragDrop)
        guardHandler("DragDrop", [&] {
            control->events.DragDrop(source, mousePositionToTwips(position.x()),
                                     mousePositionToTwips(position.y()));
        });
}

void DragSession::end() {
    if (!source_ && !over_) return;
    qApp->removeEventFilter(this);
    setDragPointer(nullptr);
    source_ = nullptr;
    over_ = nullptr;
}

bool DragSession::eventFilter(QObject *, QEvent *event) {
    // A box opened by a drag handler keeps its own mouse.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && source_ && modal != source_->window()) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
            if (!source_)
                end();
            else
                moveTo(static_cast<QMouseEvent *>(event)->globalPosition());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                drop(static_cast<QMouseEvent *>(event)->globalPosition());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        default: return false;
    }
}

// The control under a screen position in the dragged control's window.
QWidget *DragSession::controlAt(const QPointF &globalPosition) const {
    if (!source_) return nullptr;
    QWidget *window = source_->window();
    const QPoint inWindow = window->mapFromGlobal(globalPosition.toPoint());
    QWidget *widget = window->childAt(inWindow);
    if (!widget && window->rect().contains(inWindow)) widget = window;
    while (widget && !controlOf(widget))
        widget = widget->parentWidget();
    return widget;
}

void DragSession::raiseOver(QWidget *target, const QPointF &globalPosition, int state) {
    Control *control = controlOf(target);
    if (!control || !control->events.DragOver) return;
    const QPointF position = target->mapFromGlobal(globalPosition);
    QPointer<QWidget> source = source_;
    guardHandler("DragOver", [&] {
        control->events.DragOver(source, mousePositionToTwips(position.x()),
                                 mousePositionToTwips(position.y()), state);
    });
}

void DragSession::moveTo(const QPointF &globalPosition) {
    QPointer<QWidget> target = controlAt(globalPosition);
    if (target != over_) {
        if (QPointer<QWidget> left = over_) raiseOver(left, globalPosition, vbLeave);
        over_ = target;
        if (target) raiseOver(target, globalPosition, vbEnter);
    } else if (target) {
        raiseOver(target, globalPosition, vbOver);
    }
}

} // namespace forms::detail
