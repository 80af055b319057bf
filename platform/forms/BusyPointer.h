#pragma once

namespace forms {

// The screen-wide mouse pointer that overrides every window's own pointer.
// ArrowAndHourglass: work goes on while the pointer still points.
enum class ScreenPointer { Default, Arrow, Hourglass, ArrowAndHourglass };

// Sets it; it is one state, not a stack: Default removes the override however
// often another pointer was set.
void setScreenPointer(ScreenPointer pointer);
ScreenPointer screenPointer();

// The hourglass over the whole screen, or back to the default.
inline void setBusyPointer(bool busy) {
    setScreenPointer(busy ? ScreenPointer::Hourglass : ScreenPointer::Default);
}

} // namespace forms
