#include "common/WaitSeconds.h"

#include "common/GameState.h"

#include "forms/Pump.h"
#include "system/Clock.h"
#include "vbscript/UserWait.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// The pause between two passes: short enough that timers, clicks and the
// end of the wait are handled without a noticeable lag, long enough that the
// wait leaves the processor to others.
constexpr std::chrono::duration<double> kPassInterval(0.005);

} // namespace

void WaitSeconds(const GameState &game, double dSeconds, bool bNoDoEvents) {
    sys::Clock &clock = sys::currentClock();
    // A wait the game asked for: a script waiting here is off its time-out.
    const vbscript::UserWait wait;
    const sys::Clock::Duration start = clock.now();
    // A wait that is no number would never end: it waits no time at all.
    const std::chrono::duration<double> wanted(std::isnan(dSeconds) ? 0.0 : dSeconds);
    while (true) {
        const auto elapsed = clock.now() - start;
        if (elapsed >= wanted || game.EverythingStopped) return;
        if (!bNoDoEvents) forms::processPendingEvents();
        const std::chrono::duration<double> remaining = wanted - elapsed;
        clock.sleepFor(std::chrono::duration_cast<sys::Clock::Duration>(std::min(remaining, kPassInterval)));
    }
}
