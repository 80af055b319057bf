#pragma once

#include <QColor>

#include <optional>

namespace forms {

// Colours stored as the toolkit's 24-bit number: red + 256 x green +
// 65536 x blue. Bits above the 24 are ignored.
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor &color);

// The system colours scripts name as &H80000000 + n (vbButtonFace is
// &H8000000F, vbWindowText &H80000008, ...), n from 0 to 24.
inline constexpr qint64 kSystemColorFlag = 0x80000000LL;
inline constexpr int kLastSystemColor = 24;

// A colour property value as scripts give it: an RGB number (0 to &HFFFFFF)
// or a system colour, which takes the desktop palette's colour for that
// role. Nothing for any other number (the caller's "Invalid property value").
std::optional<QColor> colorFromOleColor(qint64 number);

} // namespace forms
