#include "forms/ChildrenShownTogether.h"

#include <QApplication>

#include <algorithm>

namespace forms {

namespace {

bool holds(const QWidget &container, const QWidget *widget) {
    return widget && (widget == &container || container.isAncestorOf(widget));
}

// Hiding a native window unmaps it on the X server, which shows and costs
// more than the round trips saved.
bool hasNativeWindow(const QWidget &container) {
    if (container.internalWinId()) return true;
    const QList<QWidget *> inside = container.findChildren<QWidget *>();
    return std::any_of(inside.cbegin(), inside.cend(),
                       [](const QWidget *widget) { return !widget->isWindow() && widget->internalWinId(); });
}

} // namespace

ChildrenShownTogether::ChildrenShownTogether(QWidget &container) {
    if (container.isWindow() || !container.isVisible()) return;
    if (holds(container, QApplication::focusWidget()) || holds(container, QWidget::mouseGrabber()) ||
        holds(container, QWidget::keyboardGrabber()) || hasNativeWindow(container))
        return;
    container.hide();
    hidden_ = &container;
}

ChildrenShownTogether::~ChildrenShownTogether() {
    if (hidden_) hidden_->show();
}

} // namespace forms
