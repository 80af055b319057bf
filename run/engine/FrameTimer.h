#pragma once

#include "core/FrameTimerTransition.h"
#include "core/FramesHistory.h"

#include <QString>

class FrameNavigator;
class QObject;
class SoundChannelPlayers;
struct FrameFileValues;
struct GameWindowState;
namespace forms {
class Timer;
}

// Frame navigation by itself and back: the frame timer `Timer1`, which moves
// on from a frame after the delay its frame file gives (to another frame,
// back to the previous one, or to the end of the game), and the visited
// frames that going back follows.
class FrameTimer {
public:
    // `Timer1` lives inside `window`, which wires its ticks to Timer1_Timer
    // so that they count as the window's handlers. A tick reads whether the
    // inventory bar slides from `state`, ends the fades of `sounds` and moves
    // on through `navigator`.
    FrameTimer(QObject &window, GameWindowState &state, SoundChannelPlayers &sounds,
               FrameNavigator &navigator);

    // Appends a visited frame unless it repeats the last one (exact
    // comparison); the oldest entries go beyond twenty.
    void FramesHistoryAdd(const QString &sFrameName);

    // Disabled with interval 0: the state from a reset or the start of a
    // frame opening until a frame turns the timer on.
    void Stop();
    // Turns the timer on when the frame file asks for it.
    void Start(const FrameFileValues &frame);

    // The timer's tick; public so that tests can drive it.
    void Timer1_Timer();

    forms::Timer *Timer1 = nullptr;
    // The target: a frame name, "[quit]" or "[last visited frame]".
    QString Timer1Tag;
    FramesHistoryList FramesHistory;
    FrameTimerTransition Transition;

private:
    void Tick();
    void OpenWithTimerTransition(const QString &frame, const FrameTimerTransition &transition);

    GameWindowState &state_;
    SoundChannelPlayers &sounds_;
    FrameNavigator &navigator_;
};
