// The visited-frames list and the frame timer of the game window.
#include "engine/Game.h"

#include "engine/FrameTimerGlobals.h"
#include "forms/Timer.h"
#include "common/GlobalFlags.h"

namespace {
constexpr int kHistoryLimit = 20;
}

void Game::FramesHistoryAdd(const QString &sFrameName) {
    // The repeat test is exact: a frame reached under another letter case is a
    // new entry.
    if (FramesHistory.ListCount() > 0 && FramesHistory.List(FramesHistory.ListCount() - 1) == sFrameName)
        return;
    FramesHistory.AddItem(sFrameName);
    while (FramesHistory.ListCount() > kHistoryLimit)
        FramesHistory.RemoveItem(0);
}

void Game::Timer1_Timer() {
    GameHandlerScope running(*this);
    // A failing tick ends silently; the frame opening reports its own errors.
    try {
        FrameTimerTick();
    } catch (...) {
    }
}

void Game::FrameTimerTick() {
    const bool usesTransition = FrameTimerUsesTransition;
    const int16_t transitionNumber = FrameTimerTransitionNumber;
    if (InventoryMoving) {
        Timer1->setInterval(1000);
        return;
    }
    if (EverythingStopped) {
        Timer1->setEnabled(false);
        return;
    }
    // Finishing the running sound fades belongs to the sound channels; the
    // transition's first half (old picture captured) to the transitions.
    const QString target = Timer1Tag.toLower();
    auto openWithTimerTransition = [&](const QString &frame) {
        if (usesTransition)
            OpenFrame(frame, true, transitionNumber, FrameTimerTransitionDuration / 1000.0);
        else
            OpenFrame(frame, false, 0, 0);
    };
    if (target.isEmpty()) return;
    if (target == QLatin1String("[quit]")) {
        StartUnloading();
    } else if (target == QLatin1String("[last visited frame]")) {
        if (FramesHistory.ListCount() > 1) {
            FramesHistory.RemoveItem(FramesHistory.ListCount() - 1);
            openWithTimerTransition(FramesHistory.List(FramesHistory.ListCount() - 1));
        }
    } else {
        openWithTimerTransition(Timer1Tag);
    }
}
