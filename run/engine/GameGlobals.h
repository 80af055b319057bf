#pragma once

#include <QRect>

#include <cstdint>

// State of the running game that belongs to subsystems still to come (saved
// games, frame texts, window modes) and that several of them read.

// The display resolution a script asked for when a saved game is loaded.
extern int16_t LoadGameResolutionIndex;
// The first text label of the frame on screen that came from a merged file
// (1 when none did).
extern int16_t FirstMergedTextIndex;
// The desktop work area, in pixels, as the new-game reset found it.
extern QRect WorkAreaRect;
