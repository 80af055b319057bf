/*
 * Passes on the system layer's clock reading unchanged.
 */
#include "common/MonotonicClock.h"

#include "system/Clock.h"

double MonotonicSeconds() {
    return sys::clockSeconds();
}
