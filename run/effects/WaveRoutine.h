#pragma once

#include <QImage>

#include <cstdint>

// The drawing of the rippling water: our own wave and mask routines, taking
// the inputs the game files and the effect's clock provide. The look is ours:
// each band of rows is shifted sideways along a sine wave that travels down
// the region as the phase grows.

// The wave: rows of `source` copied into `target` (both 32-bit RGB, the
// rectangle (0, 0, width, height) clipped to both), row y shifted right by
// round(amplitude × sin(phase + 2π × y' ÷ rowsPerWave + phaseOffset))
// pixels, where y' is y rounded down to a multiple of rowsPerBand. Pixels
// shifted in from beyond an edge repeat the edge pixel.
struct WaveInputs {
    int32_t amplitude = 0;   // pixels; the frame's wave parameter
    int32_t rowsPerBand = 4; // rows that share one shift
    float phase = 0;         // radians, from the effect's clock
    double rowsPerWave = 90.0;
    double phaseOffset = 0.0;
};
void DrawWave(QImage &target, const QImage &source, int width, int height, const WaveInputs &wave);

// The masked copy: where the mask is white the target takes the frame's own
// pixels from `masked`, where it is black it keeps the wave; per bit,
// target := (target AND NOT mask) OR (masked AND mask).
void DrawMasked(QImage &target, const QImage &masked, const QImage &mask, int width, int height);

// Prepares the frame's pixels for the masked copy: where the mask is black
// they become white, elsewhere they stay (target := (NOT mask) OR target).
void MergeInvertedMask(QImage &target, const QImage &mask);

// The wave's phase in radians after `elapsedMs` of the effect's clock:
// s × ((speed + 2) ÷ 10)^4 ÷ 300 × elapsed, s = −1 when reversed. The
// addition is 16-bit: a speed of 32766 or more raises error 6 (Overflow).
float WavePhase(int16_t speed, bool reverse, double elapsedMs);
