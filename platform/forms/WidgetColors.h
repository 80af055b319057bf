#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace forms {

// A colour of a windowed control kept in its palette, so that Qt draws it:
// the back colour of edits and lists is the palette's Base, their fore colour
// its Text; other controls use Window and WindowText.
inline void setPaletteColor(QWidget &widget, QPalette::ColorRole role, const QColor &color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace forms
