#pragma once

#include <cstdint>

// lValue, or 0 when it is negative.
int32_t NotNegative(int32_t lValue);

// lValue, or one unit when it is smaller: 1 with bPixels, else one pixel in
// twips (TwipsPerPixel).
int32_t AtLeastOneUnit(int32_t lValue, bool bPixels);
