#include "forms/Control.h"

#include "forms/DragSession.h"
#include "forms/HandlerGuard.h"
#include "forms/Twips.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

int buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

int mouseButtonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? vbLeftButton : 0) | (buttons & Qt::RightButton ? vbRightButton : 0) |
           (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) | (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

} // namespace

Control::~Control() {
    if (detail::DragSession::instance().source() == self_) detail::DragSession::instance().end();
}

void Control::Drag(int action) {
    detail::DragSession &session = detail::DragSession::instance();
    switch (action) {
        case vbBeginDrag: session.begin(self_, DragIcon); break;
        case vbEndDrag:
            if (session.source() == self_) session.drop(QCursor::pos());
            break;
        default:
            if (session.source() == self_) session.end();
            break;
    }
}

void Control::copyControlSettings(const Control &from) {
    Tag = from.Tag;
    WhatsThisHelpID = from.WhatsThisHelpID;
    DragIcon = from.DragIcon;
    // Pointer and font are copied only when the template set its own, so
    // that an element without them follows its container as the template does.
    if (from.self_->testAttribute(Qt::WA_SetCursor)) self_->setCursor(from.self_->cursor());
    if (from.self_->testAttribute(Qt::WA_SetFont)) self_->setFont(from.self_->font());
    // A windowless control joining a shown container is made at once (it is
    // restacked below the windowed controls), and a pointer given to a made
    // control has Qt send the window's pointer to the X server again, which
    // builds a new X cursor from a picture pointer each time: for every
    // hotspot and label of every new frame. Such copies are made outside the
    // container and join it here, once their pointer is set.
    if (self_->parentWidget() != from.self_->parentWidget()) self_->setParent(from.self_->parentWidget());
    self_->setToolTip(from.self_->toolTip());
    self_->setEnabled(from.self_->isEnabled());
    self_->setGeometry(from.self_->geometry());
}

void Control::raiseMousePress(QMouseEvent *event) {
    const int button = buttonOf(event->button());
    if (button == vbLeftButton) pressedLeft_ = true;
    if (events.MouseDown)
        guardHandler("MouseDown", [&] {
            events.MouseDown(button, shiftOf(event->modifiers()), mousePositionToTwips(event->position().x()),
                             mousePositionToTwips(event->position().y()));
        });
}

void Control::raiseMouseRelease(QMouseEvent *event) {
    const int button = buttonOf(event->button());
    const bool click =
        button == vbLeftButton && pressedLeft_ && self_->rect().contains(event->position().toPoint());
    if (button == vbLeftButton) pressedLeft_ = false;
    // MouseUp may unload this control, and a wait inside it may then run the
    // deferred delete: Click is raised only while the control lives.
    const QPointer<QWidget> alive = self_;
    if (events.MouseUp)
        guardHandler("MouseUp", [&] {
            events.MouseUp(button, shiftOf(event->modifiers()), mousePositionToTwips(event->position().x()),
                           mousePositionToTwips(event->position().y()));
        });
    if (click && alive && events.Click) guardHandler("Click", [&] { events.Click(); });
}

void Control::raiseMouseMove(QMouseEvent *event) {
    if (events.MouseMove)
        guardHandler("MouseMove", [&] {
            events.MouseMove(mouseButtonsOf(event->buttons()), shiftOf(event->modifiers()),
                             mousePositionToTwips(event->position().x()),
                             mousePositionToTwips(event->position().y()));
        });
}

void Control::raiseDoubleClick(QMouseEvent *event) {
    // The second press of a double click raises DblClick alone: no MouseDown,
    // and its release no Click.
    pressedLeft_ = false;
    if (event->button() == Qt::LeftButton && events.DblClick)
        guardHandler("DblClick", [&] { events.DblClick(); });
}

Control *controlOf(QWidget *widget) {
    return dynamic_cast<Control *>(widget);
}

QWidget *draggedControl() {
    return detail::DragSession::instance().source();
}

} // namespace forms
