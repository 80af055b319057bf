#pragma once

#include <QColor>

// The text colours of the dialogue's question labels. The display gives a
// question one of the two normal greys; the hover highlight recognises a
// question by exactly these values, brightens it under the mouse and
// restores it away from it.
namespace QuestionColours {
// Not yet asked, and under the mouse.
inline const QColor kNotAsked{200, 200, 200};
inline const QColor kNotAskedHighlighted{255, 255, 255};
// Asked before, and under the mouse.
inline const QColor kAsked{120, 120, 120};
inline const QColor kAskedHighlighted{230, 230, 230};
} // namespace QuestionColours
