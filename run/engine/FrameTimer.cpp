#include "engine/FrameTimer.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/ChannelPlayers.h"
#include "core/FrameFile.h"
#include "core/FrameNavigator.h"
#include "core/GameWindowState.h"
#include "forms/Timer.h"

namespace {
constexpr int kHistoryLimit = 20;
// A tick that finds the inventory bar sliding tries again this much later.
constexpr int kInventoryWaitMs = 1000;
constexpr double kMillisecondsPerSecond = 1000;
} // namespace

FrameTimer::FrameTimer(QObject &window, GameWindowState &state, SoundChannelPlayers &sounds,
                       FrameNavigator &navigator)
    : state_(state), sounds_(sounds), navigator_(navigator) {
    Timer1 = new forms::Timer(&window);
    Timer1->setEnabled(false);
    Timer1->setInterval(0);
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
        const double milliseconds =
            automation::roundHalfEven(frame.FrameTimerDelay.toDouble() * kMillisecondsPerSecond);
        if (milliseconds < INT32_MIN || milliseconds > INT32_MAX)
            throw automation::VbError(automation::errc::kOverflow);
        Timer1->setInterval(static_cast<int>(milliseconds));
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to load timer duration."));
    }
}

void FrameTimer::Timer1_Timer() {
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
    if (state_.InventoryMoving) {
        Timer1->setInterval(kInventoryWaitMs);
        return;
    }
    if (state_.EverythingStopped) {
        Timer1->setEnabled(false);
        return;
    }
    // Every running sound fade ends now, before the frame may change.
    sounds_.AudioFadeStep(1);
    const QString target = Timer1Tag.toLower();
    if (target.isEmpty()) return;
    if (target == QLatin1String("[quit]")) {
        navigator_.StartUnloading();
    } else if (target == QLatin1String("[last visited frame]")) {
        // With no frame to go back to nothing happens and the timer ticks again.
        const QString previous = FramesHistory.StepBack();
        if (!previous.isEmpty()) OpenWithTimerTransition(previous, transition);
    } else {
        OpenWithTimerTransition(Timer1Tag, transition);
    }
}

void FrameTimer::OpenWithTimerTransition(const QString &frame, const FrameTimerTransition &transition) {
    navigator_.OpenFrameWith(frame, transition.FrameTimerUsesTransition,
                             transition.FrameTimerTransitionNumber,
                             Transition.FrameTimerTransitionDuration / kMillisecondsPerSecond);
}
