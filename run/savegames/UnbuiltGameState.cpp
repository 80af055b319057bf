#include "savegames/UnbuiltGameState.h"

#include "engine/Game.h"

QStringList InventoryItemNames(Game &) {
    return {};
}
