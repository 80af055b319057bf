#pragma once

#include <QString>

// The players of the sound channels as the frame opening and the stop
// routines use them.

// A volume level 0 to 10 as a player volume in hundredths of a decibel
// (level 10 is full volume, each level 4 dB less).
int ToPlayerVolume(double level);

// True when one of players 1 to 7 plays exactly `path` (letter case counts).
bool IsFilePlaying(const QString &path);

// Stops players 1 to 7 and gives channel i player i again.
void StopAllChannels();
