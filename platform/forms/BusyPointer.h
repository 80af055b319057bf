#pragma once

#include <optional>

class QCursor;

namespace forms {

// The screen-wide mouse pointer that overrides every window's own pointer,
// numbered as the toolkit's mouse-pointer values (forms/MousePointer.h), so a
// script's Screen.MousePointer may hold any of them. ArrowAndHourglass: work
// goes on while the pointer still points. Custom: the screen's own pointer
// picture (setScreenIcon), the project's pointer while a video plays.
enum class ScreenPointer { Default = 0, Arrow = 1, Hourglass = 11, ArrowAndHourglass = 13, Custom = 99 };

// Sets it; it is one state, not a stack: Default removes the override however
// often another pointer was set.
void setScreenPointer(ScreenPointer pointer);
ScreenPointer screenPointer();

// The screen's pointer picture, shown while the screen pointer is Custom
// (the arrow when it has none). Setting it does not change the screen
// pointer.
void setScreenIcon(const std::optional<QCursor> &icon);
std::optional<QCursor> screenIcon();

// The hourglass over the whole screen, or back to the default.
inline void setBusyPointer(bool busy) {
    setScreenPointer(busy ? ScreenPointer::Hourglass : ScreenPointer::Default);
}

} // namespace forms
