#include "media/VolumeScale.h"

#include <algorithm>
#include <cmath>

namespace media {

int clampVolume(int hundredthsDb) {
    return std::clamp(hundredthsDb, kSilentVolume, 0);
}

double linearGain(int hundredthsDb) {
    const int volume = clampVolume(hundredthsDb);
    if (volume <= kSilentVolume) return 0.0;
    return std::pow(10.0, volume / 2000.0);
}

double mpvVolume(int hundredthsDb) {
    return 100.0 * std::cbrt(linearGain(hundredthsDb));
}

} // namespace media
