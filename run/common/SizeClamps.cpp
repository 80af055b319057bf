/*
 * Lower limits for sizes; larger values pass unchanged.
 */
#include "common/SizeClamps.h"

#include "forms/Twips.h"

int32_t NotNegative(int32_t lValue) {
    return lValue < 0 ? 0 : lValue;
}

int32_t AtLeastOneUnit(int32_t lValue, bool bPixels) {
    // If a pixel is 15 twips, 7 twips become 15, while 7 pixels stay 7.
    const int32_t unit = bPixels ? 1 : forms::TwipsPerPixel();
    return lValue < unit ? unit : lValue;
}
