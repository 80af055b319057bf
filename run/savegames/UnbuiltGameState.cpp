#include "savegames/UnbuiltGameState.h"

#include "engine/Game.h"
#include "project/FrameDescriptions.h"

QString ResumeFrameOfGame(Game &) {
    return CurrentFrameName;
}

QStringList InventoryItemNames(Game &) {
    return {};
}

void RestoreInventoryItem(Game &, const QString &) {}

void PauseTimedEvents(Game &) {}

void StartTimedEvents(Game &) {}

bool IsScriptTimerRunning(Game &) {
    return false;
}

void RunGameStartScript(Game &) {}

void HideMenus(Game &) {}
