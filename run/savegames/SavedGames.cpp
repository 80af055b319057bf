#include "savegames/SavedGames.h"

#include "game/Game.h"
#include "forms/Timer.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "timers/ScriptTimers.h"

SavedGames::SavedGames(Game &game) : game_(game) {}

bool SavedGames::PauseTimers() {
    const bool frameTimerWasEnabled = game_.Timer1()->Enabled();
    game_.Timer1()->setEnabled(false);
    game_.PauseTimedEvents();
    return frameTimerWasEnabled;
}

void SavedGames::ResumeTimers(bool frameTimerWasEnabled) {
    game_.Timer1()->setEnabled(frameTimerWasEnabled);
    game_.StartTimedEvents();
}

void SavedGames::ShowSaveGameWindow() {
    const bool frameTimerWasEnabled = PauseTimers();
    {
        frmSaveGame window;
        window.Form_Load();
        window.exec();
    }
    ResumeTimers(frameTimerWasEnabled);
}

void SavedGames::ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) {
    if (bAbortIfATimerIsEnabled && game_.scriptTimers().IsScriptTimerRunning()) return;
    const bool frameTimerWasEnabled = PauseTimers();
    LoadGameCancelled = false;
    RunLoadGameWindow(true);
    if (LoadGameCancelled) ResumeTimers(frameTimerWasEnabled);
}
