#include "savegames/UnbuiltGameState.h"

#include "engine/Game.h"
#include "project/FrameDescriptions.h"

QString ResumeFrameOfGame(Game &) {
    return CurrentFrameName;
}

QStringList InventoryItemNames(Game &) {
    return {};
}
