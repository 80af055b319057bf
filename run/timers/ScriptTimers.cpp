#include "timers/ScriptTimers.h"

#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/LeadingNumber.h"
#include "core/GameWindowState.h"
#include "core/ScriptRequests.h"
#include "core/ScriptRunner.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/MessageBox.h"
#include "forms/Timer.h"

#include <QPointer>

namespace {

// A simulated click comes from the message loop as soon as it can.
constexpr int kSimulatedClickDelayMs = 1;

const char *const kHotspotTag = "Tag";

} // namespace

ScriptTimers::ScriptTimers(Links &links, QWidget &window, GameWindowState &windowState, ScriptRunner &scripts,
                           ScriptRequests &requests, forms::ControlArray<forms::Timer> &TimerObject)
    : links_(links), windowState_(windowState), scripts_(scripts), requests_(requests),
      timerObject_(TimerObject) {
    auto *templateTimer = new forms::Timer(&window);
    templateTimer->setObjectName(QStringLiteral("timerSimulateHotspotClick"));
    templateTimer->setEnabled(false);
    timerSimulateHotspotClick =
        std::make_unique<forms::ControlArray<forms::Timer>>(templateTimer, [this](const forms::Timer &model) {
            forms::Timer *timer = model.cloneSettings();
            timer->onTimer(
                [this, timer] { timerSimulateHotspotClick_Timer(static_cast<int16_t>(timer->Index())); });
            return timer;
        });
}

ScriptTimers::~ScriptTimers() = default;

void ScriptTimers::TimerObject_Timer(int16_t Index) {
    HandlerScope running(windowState_.RunningHandlers);
    try {
        // A halted or closing game stops its script timers as they tick.
        if (windowState_.EverythingStopped) {
            if (forms::Timer *timer = timerObject_.find(Index)) timer->setEnabled(false);
            return;
        }
        requests_.ResetModule();
        const unsigned generation = windowState_.NewGameGeneration;
        // Whether the procedure failed does not matter: the timer ticks on,
        // and what it asked for before failing is carried out.
        scripts_.ExecuteVBScript(QStringLiteral("TimerObject") + QString::number(Index), true);
        // A game reset or loaded while the procedure waited is not the game
        // that asked.
        if (windowState_.NewGameGeneration != generation) return;
        // Never the load or save window.
        links_.ExecuteFrameConsequences();
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Unable to execute the procedure named TimerObject") +
                          QString::number(Index) + QStringLiteral(". ") + ErrorDescription(error),
                      forms::vbCritical, QStringLiteral("Error Executing VBScript Code"));
        // The procedure may have unloaded its own timer.
        if (forms::Timer *timer = timerObject_.find(Index)) timer->setEnabled(false);
    }
}

void ScriptTimers::SimulateHotspotClick(int16_t iHotspotIndex) {
    const int n = timerSimulateHotspotClick->ubound() + 1;
    forms::Timer &timer = timerSimulateHotspotClick->load(n);
    timer.setProperty(kHotspotTag, QString::number(iHotspotIndex));
    timer.setInterval(kSimulatedClickDelayMs);
    timer.setEnabled(true);
}

void ScriptTimers::timerSimulateHotspotClick_Timer(int16_t Index) {
    HandlerScope running(windowState_.RunningHandlers);
    const QPointer<forms::Timer> timer = &timerSimulateHotspotClick->at(Index);
    timer->setEnabled(false);
    const double hotspot = LeadingNumber(timer->property(kHotspotTag).toString());
    // Hotspots count from 1: a number below would read the first hotspot's
    // action, so only a hotspot that can exist is clicked.
    if (hotspot >= 1) links_.AreaClick(static_cast<int16_t>(hotspot), forms::vbLeftButton);
    // The click may have waited while a new game unloaded this element, or
    // even loaded another under the same number.
    if (timer && timerSimulateHotspotClick->find(Index) == timer) timerSimulateHotspotClick->unload(Index);
}

bool ScriptTimers::IsScriptTimerRunning() const {
    for (forms::Timer *timer : timerObject_.elements())
        if (timer->Interval() > 0 && timer->Enabled()) return true;
    return false;
}

void ScriptTimers::Reset() {
    timerSimulateHotspotClick->unloadAll();
    forms::Timer &templateTimer = timerObject_.at(0);
    templateTimer.setInterval(0);
    templateTimer.setEnabled(true);
}
