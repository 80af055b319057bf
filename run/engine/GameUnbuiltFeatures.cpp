// Members of the game window that actions, input, scripts and the script host
// call in their places, whose features are not built yet. Each does nothing
// until its feature fills it in, or answers what that feature answers while
// idle.
#include "engine/Game.h"

#include "automation/Variant.h"

// Plug-ins: turns the plug-in actions of a hotspot into script calls, and
// the code texts of the loaded plug-ins (none yet).
QString Game::ExpandPluginActions(const QString &, bool) {
    return {};
}
QStringList Game::PluginCodeTexts(PluginCode) {
    return {};
}

// Inventory: adds an item to the bar, popping it up unless asked not to.
void Game::AddPickedObject(const QString &, bool) {}
// Inventory: removes item n from the bar.
void Game::RemovePickedObject(int16_t) {}
// Inventory: gives the item the hotspot carries.
void Game::PickOrNotPickObject(int16_t) {}
// Inventory: slides the bar away when the pointer leaves it.
void Game::RequestHideInventory() {}
// Inventory: slides the bar away while an item is dragged over the frame.
void Game::HideInventoryIfItem(QWidget *) {}
// Inventory: the bar out of sight above the game area, its handle hidden;
// and the handle shown again.
void Game::HideInventoryOutOfSight() {}
void Game::ShowInventoryHandle() {}

// Dialogues: closes an open in-frame dialogue.
void Game::CloseDialogue() {}
// Dialogues: asks the question of label n.
void Game::RuntimeQuestionClick(int16_t) {}

// Timed events: restarts the frame's active timed events; creates and
// removes an event of a script.
void Game::StartTimedEvents() {}
int16_t Game::CreateTimedEvent(const automation::Variant &, const QString &, bool) {
    return 0;
}
void Game::RemoveTimedEvent(int16_t) {}

// Script timers: clicks a hotspot from the message loop, after the script.
void Game::SimulateHotspotClick(int16_t) {}

// Run-time components.
void Game::AddAdditionalComponent(const QString &, const QString &, bool, bool) {}
void Game::RemoveAdditionalComponent(const QString &) {}
automation::ObjectRef Game::GetComponentRef(const QString &) {
    return {};
}
bool Game::DoesProgIDExist(const QString &) {
    return false;
}

// Effects and window modes: the options menu's switch and the full-screen
// toggle.
bool Game::EffectsMenuChecked() {
    return false;
}
void Game::EnableOrDisableEffects() {}
void Game::ToggleFullScreen() {}

// Menus: hides the full-screen menu bar. No menu is open afterwards.
void Game::HideMenus() {
    MenuOpened = false;
}
// Menus: shows the menu bar, or the popup menu.
void Game::ShowMenus(bool) {}
// Menus: a left press hides the menus and the inventory bar; a right press
// shows or hides them as the project asks.
void Game::HandleShowHideMenus(int16_t) {}
// Menus: makes the debug menu visible.
void Game::ShowDebugMenu() {
    DebugMenuShown = true;
}
