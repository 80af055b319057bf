#include "scripting/controls/ControlMembers.h"

#include "forms/Colors.h"

#include <QVariant>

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
    if (!color) throw VbError(automation::errc::InvalidPropertyValue);
    return *color;
}

QColor assignedColor(QObject &control, const char *property, int32_t number) {
    const QColor color = colorOf(number);
    control.setProperty(numberKey(property).constData(), qlonglong(number));
    return color;
}

int checkedStyle(int16_t value, int largest) {
    if (value < 0 || value > largest) throw VbError(automation::errc::InvalidPropertyValue);
    return value;
}

int16_t tabIndexOf(const QWidget &control) {
    return int16_t(control.property("TabIndex").toInt());
}

void setTabIndex(QWidget &control, int16_t index) {
    if (index < 0 || index > kLargestTabIndex) throw VbError(automation::errc::InvalidPropertyValue);
    control.setProperty("TabIndex", index);
}

void setFocusOn(QWidget &control) {
    if (!control.isVisible() || !control.isEnabled()) throw VbError(automation::errc::InvalidProcedureCall);
    control.setFocus(Qt::OtherFocusReason);
}

} // namespace controls
