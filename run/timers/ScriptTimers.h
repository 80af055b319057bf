#pragma once

#include <cstdint>
#include <memory>

class QWidget;
class ScriptRunner;
struct GameWindowState;
struct ScriptRequests;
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
    // What the timers ask of the script host and the frame engine above
    // them.
    class Links {
    public:
        // Carries out what a timer's procedure asked for, short of the load
        // or save window; false when the game quits.
        virtual bool ExecuteFrameConsequences() = 0;
        // A click with mouse button `Button` on hotspot `AreaIndex`.
        virtual void AreaClick(int16_t AreaIndex, int16_t Button) = 0;

    protected:
        ~Links() = default;
    };

    // The simulated clicks' timers belong to `window`; `TimerObject` is the
    // script timers' array, kept with the other script-loaded controls.
    ScriptTimers(Links &links, QWidget &window, GameWindowState &windowState, ScriptRunner &scripts,
                 ScriptRequests &requests, forms::ControlArray<forms::Timer> &TimerObject);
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
    Links &links_;
    GameWindowState &windowState_;
    ScriptRunner &scripts_;
    ScriptRequests &requests_;
    forms::ControlArray<forms::Timer> &timerObject_;
};
