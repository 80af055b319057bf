#include "savegames/UnbuiltGameState.h"

#include "engine/Game.h"

QStringList InventoryItemNames(Game &) {
    return {};
}

void PauseTimedEvents(Game &) {}

bool IsScriptTimerRunning(Game &) {
    return false;
}
