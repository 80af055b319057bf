#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

namespace forms {

// Appearance of a control's border: a flat single line or the sunken 3-D
// edge (the default).
inline constexpr int vbFlat = 0;
inline constexpr int vb3D = 1;

// The width in pixels of a control's border: none for BorderStyle 0, one
// pixel flat, two pixels in 3-D.
int borderWidth(int borderStyle, int appearance);
// Draws the border around `area`.
void paintBorder(QPainter &painter, const QRect &area, const QPalette &palette, int borderStyle,
                 int appearance);

} // namespace forms
