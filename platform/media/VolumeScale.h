#pragma once

namespace media {

// Player volumes are in hundredths of a decibel: 0 is full volume, -10000
// (and anything below) is silence; values above 0 are taken as 0.
inline constexpr int kSilentVolume = -10000;
int clampVolume(int hundredthsDb);

// Amplitude factor, 1.0 at full volume, 0 at -10000.
double linearGain(int hundredthsDb);

// mpv's "volume" property in percent; mpv cubes it into a gain, so this is
// the cube root of the linear gain, times 100.
double mpvVolume(int hundredthsDb);

} // namespace media
