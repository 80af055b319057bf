#include "forms/LentControls.h"

#include "forms/ZOrder.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace forms {

namespace {

constexpr const char *kLoadedByScript = "LoadedByScript";
// The parent a lent control came from, as a QPointer<QWidget>: the home may
// go first (it is then empty).
constexpr const char *kLentFrom = "LentFrom";

QWidget *homeOf(const QWidget &control) {
    return control.property(kLentFrom).value<QPointer<QWidget>>().data();
}

void placeIn(QWidget &control, QWidget &parent) {
    const bool hidden = control.isHidden();
    const QPoint position = control.pos();
    control.setParent(&parent);
    control.move(position);
    bringToFront(&control);
    control.setVisible(!hidden);
}

} // namespace

void markLoadedByScript(QObject &control) {
    control.setProperty(kLoadedByScript, true);
}

void moveIntoContainer(QWidget &control, QWidget &container) {
    const bool lent = !control.property(kLoadedByScript).toBool();
    if (lent && !control.property(kLentFrom).isValid() && control.parentWidget())
        control.setProperty(kLentFrom, QVariant::fromValue(QPointer<QWidget>(control.parentWidget())));
    placeIn(control, container);
}

void returnLentControls(QWidget &container) {
    for (QWidget *child : container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QWidget *home = homeOf(*child);
        if (home && home != &container && !container.isAncestorOf(home))
            placeIn(*child, *home);
        else
            returnLentControls(*child);
    }
}

} // namespace forms
