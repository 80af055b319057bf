#pragma once

#include <cstdint>
#include <functional>

// The desktop mode saved at start.
extern int32_t SavedDisplayWidth;
extern int32_t SavedDisplayHeight;
extern int32_t SavedRefreshRate;

// Remembers the desktop size and refresh rate; once, at start.
void SaveDisplayMode();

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
