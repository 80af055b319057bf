#include "common/WaitSeconds.h"

#include "common/GlobalFlags.h"

#include "forms/Pump.h"

#include <chrono>
#include <cmath>

void WaitSeconds(double dSeconds, bool bNoDoEvents) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // A wait that is no number would never end: it waits no time at all.
    const double seconds = std::isnan(dSeconds) ? 0.0 : dSeconds;
    while (true) {
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        if (elapsed.count() >= seconds || EverythingStopped) return;
        if (!bNoDoEvents) forms::processPendingEvents();
    }
}
