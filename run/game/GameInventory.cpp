// The game window's inventory members, kept by name for scripts, actions,
// input and saved games, each forwarded to the inventory.
#include "game/Game.h"

#include "inventory/Inventory.h"

void Game::AddPickedObject(const QString &ObjectName, bool bDoNotPopup) {
    inventory_->AddPickedObject(ObjectName, bDoNotPopup);
}

void Game::RemovePickedObject(int16_t ObjectIndex) {
    inventory_->RemovePickedObject(ObjectIndex);
}

void Game::PickOrNotPickObject(int16_t AreaIndex) {
    inventory_->PickOrNotPickObject(AreaIndex);
}

void Game::RequestHideInventory() {
    inventory_->RequestHideInventory();
}

void Game::HideInventoryIfItem(QWidget *Source) {
    inventory_->HideInventoryIfItem(Source);
}

void Game::ShowInventory() {
    inventory_->ShowInventory();
}

void Game::HideInventory() {
    inventory_->HideInventory();
}

bool Game::ShouldTheMenuButtonInTheInventoryBeVisible() {
    return inventory_->ShouldTheMenuButtonInTheInventoryBeVisible();
}

void Game::Inventory_Move() {
    inventory_->Inventory_Move();
}

void Game::Inventory_Hide() {
    inventory_->Inventory_Hide();
}

void Game::Load_InventoryBackground() {
    inventory_->Load_InventoryBackground();
}

forms::Timer *Game::TimerInventory() {
    return inventory_->TimerInventory;
}
