#pragma once

#include <QRect>

#include <cstdint>

// State of the running game that several subsystems read.

// Whether the script engines also receive the whole game window: 0 = not yet
// decided (the first frame after a new-game reset decides), 1 = no, 2 = yes.
extern int16_t ControlReferencesMode;
// The display resolution a script asked for when a saved game is loaded.
extern int16_t LoadGameResolutionIndex;
// The first hotspot and text label of the frame on screen that came from a
// merged file (1 when none did).
extern int16_t FirstMergedHotspotIndex;
extern int16_t FirstMergedTextIndex;
// The desktop work area, in pixels, as the new-game reset found it.
extern QRect WorkAreaRect;

// A one-time video is about to start: hotspot clicks are ignored meanwhile.
extern bool VideoStarting;
// A frame transition is being rendered: the Escape key then does not open the
// menus.
extern bool TransitionRunning;
