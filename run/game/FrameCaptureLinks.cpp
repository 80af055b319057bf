#include "game/FrameCaptureLinks.h"

#include "forms/ImageControl.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"

QWidget &FrameCaptureLinks::Inventory2() {
    return *GameParts::inventory(game_).Inventory2;
}

void FrameCaptureLinks::Inventory_Hide() {
    game_.Inventory_Hide();
}
