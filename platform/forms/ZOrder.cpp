#include "forms/ZOrder.h"

#include "forms/WindowlessControl.h"

namespace forms {

namespace {

// Children are kept in stacking order, bottom first, and the windowless ones
// below the windowed ones: the windowed layer is the run of children above
// the highest windowless one. Walking down from the top therefore touches
// only that run (a few controls), however many windowless controls lie
// below: adding thousands of inventory icons stays linear.
QWidget *lowestWindowedSibling(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (!parent) return nullptr;
    const QObjectList &children = parent->children();
    QWidget *lowest = nullptr;
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto *sibling = qobject_cast<QWidget *>(*child);
        if (!sibling || sibling == control || sibling->isWindow()) continue;
        if (isWindowless(sibling)) break;
        lowest = sibling;
    }
    return lowest;
}

QWidget *highestWindowlessSibling(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (!parent) return nullptr;
    const QObjectList &children = parent->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto *sibling = qobject_cast<QWidget *>(*child);
        if (sibling && sibling != control && !sibling->isWindow() && isWindowless(sibling)) return sibling;
    }
    return nullptr;
}

// QWidget::raise() looks for the control among all its siblings from the
// bottom; a control already on top (a new one) needs nothing unless raising
// would also create it, as raise() does under a created parent.
void raiseToTop(QWidget *control) {
    const QWidget *parent = control->parentWidget();
    const bool createdAsNeeded = control->testAttribute(Qt::WA_WState_Created) || !parent ||
                                 !parent->testAttribute(Qt::WA_WState_Created);
    if (parent && parent->children().constLast() == control && createdAsNeeded) return;
    control->raise();
}

} // namespace

bool isWindowless(const QWidget *widget) {
    return qobject_cast<const WindowlessControl *>(widget) != nullptr;
}

void bringToFront(QWidget *control) {
    if (!isWindowless(control)) {
        control->raise();
        return;
    }
    if (QWidget *windowed = lowestWindowedSibling(control))
        control->stackUnder(windowed);
    else
        raiseToTop(control);
}

void sendToBack(QWidget *control) {
    if (isWindowless(control)) {
        control->lower();
        return;
    }
    // Bottom of the windowed layer: just above the highest windowless sibling.
    if (QWidget *windowed = lowestWindowedSibling(control))
        control->stackUnder(windowed);
    else
        control->raise();
    if (QWidget *windowless = highestWindowlessSibling(control)) windowless->stackUnder(control);
}

} // namespace forms
