#pragma once

class QWidget;

namespace forms {

// Windowless controls (images and labels) are drawn on their container's
// surface, so every windowed sibling (picture box, frame, video...) stays in
// front of all of them. These two keep that rule: a windowless control moves
// only within the windowless layer, a windowed one only within the windowed
// layer. Use them instead of QWidget::raise()/lower() on controls of a
// container that holds both kinds.
void bringToFront(QWidget *control); // the toolkit's ZOrder 0
void sendToBack(QWidget *control);   // the toolkit's ZOrder 1

bool isWindowless(const QWidget *widget);

} // namespace forms
