#include "common/WaitSeconds.h"

#include "common/GlobalFlags.h"

#include "forms/Pump.h"
#include "vbscript/UserWait.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The pause between two passes: short enough that timers, clicks and the
// end of the wait are handled without a noticeable lag, long enough that the
// wait leaves the processor to others.
constexpr std::chrono::duration<double> kPassInterval(0.005);

} // namespace

void WaitSeconds(double dSeconds, bool bNoDoEvents) {
    using Clock = std::chrono::steady_clock;
    // A wait the game asked for: a script waiting here is off its time-out.
    const vbscript::UserWait wait;
    const auto start = Clock::now();
    // A wait that is no number would never end: it waits no time at all.
    const std::chrono::duration<double> wanted(std::isnan(dSeconds) ? 0.0 : dSeconds);
    while (true) {
        const auto elapsed = Clock::now() - start;
        if (elapsed >= wanted || EverythingStopped) return;
        if (!bNoDoEvents) forms::processPendingEvents();
        const std::chrono::duration<double> remaining = wanted - elapsed;
        std::this_thread::sleep_for(std::min(remaining, kPassInterval));
    }
}
