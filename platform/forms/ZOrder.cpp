#include "forms/ZOrder.h"

#include "forms/WindowlessControl.h"

namespace forms {

namespace {

// Children are kept in stacking order, bottom first.
QWidget *lowestWindowedSibling(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (!parent) return nullptr;
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != control && !sibling->isWindow() && !isWindowless(sibling)) return sibling;
    }
    return nullptr;
}

QWidget *highestWindowlessSibling(const QWidget *control) {
    const QWidget *parent = control->parentWidget();
    if (!parent) return nullptr;
    QWidget *highest = nullptr;
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != control && !sibling->isWindow() && isWindowless(sibling)) highest = sibling;
    }
    return highest;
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
        control->raise();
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
