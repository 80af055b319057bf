#pragma once

#include <QRect>

#include <cstdint>

// State of the running game that belongs to subsystems still to come (saved
// games, frame texts, window modes) and that several of them read.

// The display resolution a script asked for when a saved game is loaded.
extern int16_t LoadGameResolutionIndex;
// The desktop work area, in pixels, as the new-game reset found it.
extern QRect WorkAreaRect;

// A one-time video is about to start: hotspot clicks are ignored meanwhile.
extern bool VideoStarting;
// A frame transition is being rendered: the Escape key then does not open the
// menus.
extern bool TransitionRunning;
