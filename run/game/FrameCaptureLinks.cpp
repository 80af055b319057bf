#include "game/FrameCaptureLinks.h"

#include "forms/ImageControl.h"
#include "game/Game.h"
#include "inventory/Inventory.h"

QWidget &FrameCaptureLinks::Inventory2() {
    return *game_.inventory().Inventory2;
}

void FrameCaptureLinks::Inventory_Hide() {
    game_.Inventory_Hide();
}
