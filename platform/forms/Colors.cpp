#include "forms/Colors.h"

namespace forms {

QColor colorFromNumber(qint64 number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor &color) {
    return color.red() + 256 * color.green() + 65536 * static_cast<qint64>(color.blue());
}

} // namespace forms
