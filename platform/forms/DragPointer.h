#pragma once

class QCursor;

namespace forms::detail {

// The pointer shown while a control is dragged (null when the drag ends).
// It shares the one override cursor with the screen pointer and wins over it.
void setDragPointer(const QCursor *cursor);

} // namespace forms::detail
