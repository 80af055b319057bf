#pragma once

#include <cstdint>
#include <memory>

class Game;
namespace forms {
class Timer;
template <typename T>
class ControlArray;
} // namespace forms

// The timers the game window lends to scripts. Script timers are the
// elements of `TimerObject` (kept with the other script-loaded control
// arrays): at each tick of element n the game runs the script procedure
// "TimerObject<n>" and carries out its frame requests. Simulated clicks are
// one-shot elements of `timerSimulateHotspotClick`: a script asks for a click
// on a hotspot, and it happens from the message loop, after the script and
// its requests.
class ScriptTimers {
public:
    explicit ScriptTimers(Game &game);
    ~ScriptTimers();

    // The tick of script timer `Index`.
    void TimerObject_Timer(int16_t Index);
    // Clicks hotspot `iHotspotIndex` with the left button once the running
    // script has returned.
    void SimulateHotspotClick(int16_t iHotspotIndex);
    // The tick of simulated click `Index`.
    void timerSimulateHotspotClick_Timer(int16_t Index);
    // Some script timer has an interval above 0 and is enabled.
    bool IsScriptTimerRunning() const;
    // A new game: no click asked for by the previous one is left, and the
    // script timer template never fires.
    void Reset();

    std::unique_ptr<forms::ControlArray<forms::Timer>> timerSimulateHotspotClick;

private:
    Game &game_;
};
