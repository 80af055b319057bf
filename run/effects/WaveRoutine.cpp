/*
 * Computes the water straight in 32-bit pixel memory, keeping nothing between calls.
 * MergeInvertedMask prepares the frame's pixels, WavePhase turns clock time into an angle,
 * DrawWave shifts rows by that angle, and DrawMasked puts the frame back over the wave. Each
 * drawing routine clips to the smallest image it is given, so differing sizes draw less instead of
 * running past a row.
 */
#include "effects/WaveRoutine.h"

#include "automation/VbError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

// The 32-bit pixels of every image the routines touch; a picture in another
// format is converted once, when it is set up, never per tick.
void requireRgb32(const QImage &image) {
    if (image.format() != kFormat && image.format() != QImage::Format_ARGB32)
        throw automation::VbError(automation::errc::kInvalidPicture);
}

int shiftOf(int y, const WaveInputs &wave) {
    // A band height of 0 or less counts as 1, which keeps the division below valid. With 4, rows 4
    // to 7 all take the angle of row 4.
    const int band = std::max(wave.rowsPerBand, int32_t{1});
    const int bandTop = y / band * band;
    const double angle = wave.phase + 2 * std::numbers::pi * bandTop / wave.rowsPerWave + wave.phaseOffset;
    // A phase beyond every number (a clock run wild) leaves the row in place.
    if (!std::isfinite(angle)) return 0;
    return static_cast<int>(std::lround(wave.amplitude * std::sin(angle)));
}

// One row shifted right by `shift` (left when negative), the edge pixel
// repeated into the gap.
void copyShiftedRow(QRgb *to, const QRgb *from, int width, int shift) {
    // An amplitude wider than the region would make the lengths below negative. With width 10, a
    // shift of 3 gives pixel 0 three times, then pixels 0 to 6; a shift of -3 gives pixels 3 to 9,
    // then pixel 9 three times.
    shift = std::clamp(shift, -width, width);
    if (shift >= 0) {
        std::fill(to, to + shift, from[0]);
        std::memcpy(to + shift, from, sizeof(QRgb) * (width - shift));
    } else {
        const int left = -shift;
        std::memcpy(to, from + left, sizeof(QRgb) * (width - left));
        std::fill(to + width - left, to + width, from[width - 1]);
    }
}

} // namespace

// Source and target must be different images, since memcpy does not allow a row to overlap itself.
void DrawWave(QImage &target, const QImage &source, int width, int height, const WaveInputs &wave) {
    requireRgb32(target);
    requireRgb32(source);
    width = std::min({width, target.width(), source.width()});
    height = std::min({height, target.height(), source.height()});
    if (width <= 0 || height <= 0 || wave.rowsPerWave == 0) return;
    for (int y = 0; y < height; ++y)
        copyShiftedRow(reinterpret_cast<QRgb *>(target.scanLine(y)),
                       reinterpret_cast<const QRgb *>(source.constScanLine(y)), width, shiftOf(y, wave));
}

void DrawMasked(QImage &target, const QImage &masked, const QImage &mask, int width, int height) {
    requireRgb32(target);
    requireRgb32(masked);
    requireRgb32(mask);
    width = std::min({width, target.width(), masked.width(), mask.width()});
    height = std::min({height, target.height(), masked.height(), mask.height()});
    for (int y = 0; y < height; ++y) {
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(y));
        const auto *frame = reinterpret_cast<const QRgb *>(masked.constScanLine(y));
        const auto *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = (to[x] & ~m[x]) | (frame[x] & m[x]);
    }
}

void MergeInvertedMask(QImage &target, const QImage &mask) {
    requireRgb32(target);
    requireRgb32(mask);
    const int width = std::min(target.width(), mask.width());
    const int height = std::min(target.height(), mask.height());
    for (int y = 0; y < height; ++y) {
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(y));
        const auto *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        // The alpha byte stays opaque: only the colour is inverted.
        for (int x = 0; x < width; ++x)
            to[x] = (~m[x] | to[x]) | 0xff000000u;
    }
}

float WavePhase(int16_t speed, bool reverse, double elapsedMs) {
    if (speed > std::numeric_limits<int16_t>::max() - 2)
        throw automation::VbError(automation::errc::kOverflow);
    // Speed 8 gives 1/300 radian per millisecond, a full wave in about 1885 ms; speed 18 is 16
    // times faster, and -2 stands still. The even power drops the sign, so only the reverse flag
    // turns the direction.
    const double factor = std::pow((speed + 2) / 10.0, 4) / 300;
    return static_cast<float>((reverse ? -1 : 1) * factor * elapsedMs);
}
