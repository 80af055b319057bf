#pragma once

class QCursor;

namespace forms::detail {

// The pointer shown while a control is dragged (null when the drag ends).
// It shares the one override cursor with the screen pointer and wins over it.
void setDragPointer(const QCursor *cursor);

// The show-pointer counter went below 0 (or back): no pointer at all is
// shown, whatever the drag or the screen pointer asks for.
void setPointerHidden(bool hidden);

} // namespace forms::detail
