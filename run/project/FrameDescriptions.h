#pragma once

#include <QString>

#include <cstdint>

struct GameState;

// Forgets the frame on screen the game's state knows of.
void ResetCurrentFrameInfo(GameState &game);

// Fills the game's knowledge of the frame on screen (CurrentFrameName and
// the fields after it) for a frame; a frame file that cannot be read shows
// the error box naming the frame and keeps what was read.
void LoadFrameInfo(GameState &game, const QString &sFrameName);

// The frame's number of hotspots from Frames\<frame>.lks; 0 without the file,
// and 0 with a warning box when the file cannot be read.
int16_t CountFrameHotspots(const QString &sFrameName);
