#include "scripting/controls/ControlMembers.h"

#include "forms/Colors.h"
#include "forms/Control.h"

#include <QVariant>

#include <algorithm>

using automation::VbError;

namespace controls {

namespace {

// Where a colour property keeps the number the script assigned.
QByteArray numberKey(const char *property) {
    return QByteArray("ScriptColor.") + property;
}

constexpr int16_t kLargestTabIndex = 32767;

} // namespace

int32_t colorNumber(const QObject &control, const char *property, const QColor &shown) {
    const QVariant stored = control.property(numberKey(property).constData());
    if (stored.isValid()) {
        const auto assigned = forms::colorFromOleColor(stored.toLongLong());
        if (assigned && assigned->rgb() == shown.rgb()) return int32_t(stored.toLongLong());
    }
    return int32_t(forms::numberFromColor(shown));
}

QColor colorOf(int32_t number) {
    const auto color = forms::colorFromOleColor(number);
    if (!color) throw VbError(automation::errc::kInvalidPropertyValue);
    return *color;
}

QColor assignedColor(QObject &control, const char *property, int32_t number) {
    const QColor color = colorOf(number);
    control.setProperty(numberKey(property).constData(), qlonglong(number));
    return color;
}

int checkedStyle(int16_t value, int largest) {
    if (value < 0 || value > largest) throw VbError(automation::errc::kInvalidPropertyValue);
    return value;
}

namespace {

// The window's controls in tab order: those numbered by their numbers, then
// the others in the order they were made.
QList<QWidget *> TabOrderOf(QWidget &window) {
    QList<QWidget *> numbered;
    QList<QWidget *> others;
    for (QWidget *widget : window.findChildren<QWidget *>())
        if (forms::controlOf(widget))
            (widget->property("TabIndex").isValid() ? numbered : others).push_back(widget);
    std::stable_sort(numbered.begin(), numbered.end(), [](QWidget *a, QWidget *b) {
        return a->property("TabIndex").toInt() < b->property("TabIndex").toInt();
    });
    return numbered + others;
}

// Numbers the controls 0, 1, 2 ... in that order.
void Renumber(const QList<QWidget *> &order) {
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i]->setProperty("TabIndex", int16_t(i));
}

} // namespace

int16_t tabIndexOf(const QWidget &control) {
    if (!control.property("TabIndex").isValid()) Renumber(TabOrderOf(*control.window()));
    return int16_t(control.property("TabIndex").toInt());
}

void setTabIndex(QWidget &control, int16_t index) {
    if (index < 0 || index > kLargestTabIndex) throw VbError(automation::errc::kInvalidPropertyValue);
    QList<QWidget *> order = TabOrderOf(*control.window());
    order.removeOne(&control);
    // The control takes its place and the others after it move up one; a
    // number past the end puts it last.
    order.insert(std::min<qsizetype>(index, order.size()), &control);
    Renumber(order);
}

void setFocusOn(QWidget &control) {
    if (!control.isVisible() || !control.isEnabled()) throw VbError(automation::errc::kInvalidProcedureCall);
    control.setFocus(Qt::OtherFocusReason);
}

} // namespace controls
