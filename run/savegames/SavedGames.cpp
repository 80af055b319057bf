#include "savegames/SavedGames.h"

#include "common/GameState.h"
#include "forms/Timer.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"

SavedGames::SavedGames(Services services) : services_(services) {}

bool SavedGames::PauseTimers() {
    const bool frameTimerWasEnabled = services_.frameTimer.Enabled();
    services_.frameTimer.setEnabled(false);
    services_.timedEvents.PauseTimedEvents();
    return frameTimerWasEnabled;
}

void SavedGames::ResumeTimers(bool frameTimerWasEnabled) {
    services_.frameTimer.setEnabled(frameTimerWasEnabled);
    services_.timedEvents.StartTimedEvents();
}

void SavedGames::ShowSaveGameWindow() {
    const bool frameTimerWasEnabled = PauseTimers();
    {
        frmSaveGame window(services_.parts);
        window.Form_Load();
        window.exec();
    }
    ResumeTimers(frameTimerWasEnabled);
}

void SavedGames::ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) {
    if (bAbortIfATimerIsEnabled && services_.scriptTimers.IsScriptTimerRunning()) return;
    const bool frameTimerWasEnabled = PauseTimers();
    services_.state.LoadGameCancelled = false;
    RunLoadGameWindow(true);
    if (services_.state.LoadGameCancelled) ResumeTimers(frameTimerWasEnabled);
}
