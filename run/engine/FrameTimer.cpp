#include "engine/FrameTimer.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GlobalFlags.h"
#include "core/FrameFile.h"
#include "game/Game.h"
#include "forms/Timer.h"

namespace {
constexpr int kHistoryLimit = 20;
// A tick that finds the inventory bar sliding tries again this much later.
constexpr int kInventoryWaitMs = 1000;
} // namespace

FrameTimer::FrameTimer(Game &game) : game_(game) {
    Timer1 = new forms::Timer(&game);
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
    Timer1->onTimer([this] { Timer1_Timer(); });
}

void FrameTimer::FramesHistoryAdd(const QString &sFrameName) {
    // The repeat test is exact: a frame reached under another letter case is a
    // new entry.
    if (FramesHistory.ListCount() > 0 && FramesHistory.List(FramesHistory.ListCount() - 1) == sFrameName)
        return;
    FramesHistory.AddItem(sFrameName);
    while (FramesHistory.ListCount() > kHistoryLimit)
        FramesHistory.RemoveItem(0);
}

void FrameTimer::Stop() {
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
}

void FrameTimer::Start(const FrameFileValues &frame) {
    if (!frame.FrameTimerOn) return;
    try {
        Timer1Tag = frame.FrameTimerTarget;
        Timer1->setEnabled(true);
        const double milliseconds = automation::roundHalfEven(frame.FrameTimerDelay.toDouble() * 1000);
        if (milliseconds < INT32_MIN || milliseconds > INT32_MAX)
            throw automation::VbError(automation::errc::Overflow);
        Timer1->setInterval(static_cast<int>(milliseconds));
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to load timer duration."));
    }
}

void FrameTimer::Timer1_Timer() {
    GameHandlerScope running(game_);
    // A failing tick ends silently; the frame opening reports its own errors.
    try {
        Tick();
    } catch (...) {
    }
}

void FrameTimer::Tick() {
    // Whether to use a transition and which one are taken as they stand when
    // the tick arrives; the duration as it stands when the frame opens.
    const FrameTimerTransition transition = Transition;
    if (game_.InventoryMoving) {
        Timer1->setInterval(kInventoryWaitMs);
        return;
    }
    if (EverythingStopped) {
        Timer1->setEnabled(false);
        return;
    }
    // Every running sound fade ends now, before the frame may change.
    game_.AudioFadeStep(1);
    const QString target = Timer1Tag.toLower();
    if (target.isEmpty()) return;
    if (target == QLatin1String("[quit]")) {
        game_.StartUnloading();
    } else if (target == QLatin1String("[last visited frame]")) {
        if (FramesHistory.ListCount() > 1) {
            FramesHistory.RemoveItem(FramesHistory.ListCount() - 1);
            OpenWithTimerTransition(FramesHistory.List(FramesHistory.ListCount() - 1), transition);
        }
    } else {
        OpenWithTimerTransition(Timer1Tag, transition);
    }
}

void FrameTimer::OpenWithTimerTransition(const QString &frame, const FrameTimerTransition &transition) {
    if (transition.FrameTimerUsesTransition) {
        game_.TransitionStep1(transition.FrameTimerTransitionNumber);
        game_.OpenFrame(frame, true, transition.FrameTimerTransitionNumber,
                        Transition.FrameTimerTransitionDuration / 1000.0);
    } else {
        game_.OpenFrame(frame, false, 0, 0);
    }
}
