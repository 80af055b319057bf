#pragma once

#include <QColor>

namespace forms {

// Colours stored as the toolkit's 24-bit number: red + 256 x green +
// 65536 x blue. Bits above the 24 are ignored.
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor &color);

} // namespace forms
