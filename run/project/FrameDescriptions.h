#pragma once

#include <QString>

#include <cstdint>

// What is known of the frame on screen, from the first values of its .fme
// file and from its .lks file.
extern QString CurrentFrameName;
extern int16_t CurrentFrameBackgroundKind; // 0 plain colour, 1 picture
extern QString CurrentFrameBackground;     // colour number or picture name
extern bool CurrentFrameTiled;
extern int16_t CurrentFrameHotspotCount;

void ResetCurrentFrameInfo();

// Fills the fields above for a frame; a frame file that cannot be read shows
// the error box naming the frame and keeps what was read.
void LoadFrameInfo(const QString &sFrameName);

// The frame's number of hotspots from Frames\<frame>.lks; 0 without the file,
// and 0 with a warning box when the file cannot be read.
int16_t CountFrameHotspots(const QString &sFrameName);
