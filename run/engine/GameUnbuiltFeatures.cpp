// Members of the game window that actions and input call in their places,
// whose features are not built yet. Each does nothing until its feature
// fills it in, or answers what that feature answers while idle.
#include "engine/Game.h"

// Script host: runs the text on the script engine with the game's named
// objects and reports a failing script in its box.
bool Game::ExecuteVBScript(const QString &) {
    return true;
}

// Plug-ins: turns the plug-in actions of a hotspot into script calls.
QString Game::ExpandPluginActions(const QString &, bool) {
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

// Dialogues: closes an open in-frame dialogue.
void Game::CloseDialogue() {}
// Dialogues: asks the question of label n.
void Game::RuntimeQuestionClick(int16_t) {}

// Timed events: restarts the frame's active timed events.
void Game::StartTimedEvents() {}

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

// Mouse pointer: the arrow over the whole screen, and back to the default.
void Game::SetScreenPointerArrow() {}
void Game::SetScreenPointerDefault() {}

// One-time video: plays a video over the game area.
void Game::PlayMovieWithStop(const QString &, QWidget *, bool, int32_t, int32_t, int32_t, int32_t) {}
bool Game::IsOneTimeVideoPlaying() {
    return false;
}
void Game::StopOneTimeVideoPlayer() {}
