#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace display {
class DisplayBackEnd;
}

// The desktop mode saved at start.
extern int32_t SavedDisplayWidth;
extern int32_t SavedDisplayHeight;
extern int32_t SavedRefreshRate;
// The game's own mode: the last size asked of SetDisplayMode that differs
// from the saved desktop; 0 until then. Full screen switches back to it.
extern int32_t GameDisplayWidth;
extern int32_t GameDisplayHeight;

// The display the modes are read from and changed on: made for the platform
// on first use. Tests put a back end of their own in its place (nullptr goes
// back to the platform's on next use).
display::DisplayBackEnd &DisplayModesBackEnd();
void UseDisplayBackEnd(std::unique_ptr<display::DisplayBackEnd> backEnd);

// Remembers the desktop size and refresh rate; once, at start.
void SaveDisplayMode();

// Switches the primary display to width x height for this run; bRestore puts
// back the saved mode with its refresh rate. A refused mode shows " Unable to
// change display resolution. Mode not supported.", a mode refused because the
// connection that restores the desktop's mode could not be opened says so.
// Pending window messages are processed before and after the change.
void SetDisplayMode(int32_t width, int32_t height, bool bRestore);

// The current desktop size in pixels; 0 when there is no screen.
int32_t GetDesktopWidth();
int32_t GetDesktopHeight();

// The screen size in twips, for centring windows.
int32_t ScreenWidthTwips();
int32_t ScreenHeightTwips();

// True when the desktop saved at start has the project's own resolution.
bool IsProjectResolutionCurrent();

// Index 1 = 640 x 480, 2 = 800 x 600, 3 = 1024 x 768: when the desktop width
// differs, the mode change through DisplayModeChanger; any other index, or a
// desktop that already has the width, changes nothing.
void ChangeResolutionByIndex(int16_t index);

// The mode change itself (SetDisplayMode, the one-second pause with the busy
// pointer, the new layout of the game window), provided by the window-mode
// code. Unset, no mode is changed. A failure it raises shows " Error changing
// display resolution. " with its description.
extern std::function<void(int32_t width, int32_t height)> DisplayModeChanger;
