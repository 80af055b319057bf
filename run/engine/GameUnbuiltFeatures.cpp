// Members of the game window that scripts and the script host call in their
// places, whose features are not built yet. Each does nothing until its
// feature fills it in, or answers what that feature answers while idle.
#include "engine/Game.h"

#include "automation/Variant.h"
#include "common/DisplayMessage.h"
#include "engine/ClickPosition.h"
#include "forms/Twips.h"

int16_t LastClickX = 0;
int16_t LastClickY = 0;

// Input: the click position in twips within the game area, kept in pixels.
void Game::SaveClickPos(float sglLeft, float sglTop) {
    LastClickX = static_cast<int16_t>(sglLeft / forms::TwipsPerPixel());
    LastClickY = static_cast<int16_t>(sglTop / forms::TwipsPerPixel());
}

// Message strip: shows a game message.
void DisplayMessage(const QString &, bool, bool) {}

// Plug-ins: turns the plug-in actions of a hotspot into script calls, and
// the code texts of the loaded plug-ins (none yet).
QString Game::ExpandPluginActions(const QString &, bool) {
    return {};
}
QStringList Game::PluginCodeTexts(PluginCode) {
    return {};
}

// Inventory.
void Game::AddPickedObject(const QString &, bool) {}
void Game::RemovePickedObject(int16_t) {}
QString Game::PickedObjectName(int16_t) {
    return {};
}
void Game::HideInventoryOutOfSight() {}
void Game::ShowInventoryHandle() {}

// Dialogues: closes an open in-frame dialogue.
void Game::CloseDialogue() {}

// Timed events.
void Game::StartTimedEvents() {}
int16_t Game::CreateTimedEvent(const automation::Variant &, const QString &, bool) {
    return 0;
}
void Game::RemoveTimedEvent(int16_t) {}

// Script timers.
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

// Transitions and frame capture.
void Game::TransitionStep1(int16_t) {}
void Game::CaptureCurrentFrame(forms::PictureBox *) {}
void Game::CaptureActualFrame(forms::PictureBox *) {}

// Effects, transitions and window modes.
bool Game::TransitionsMenuChecked() {
    return false;
}
bool Game::EffectsMenuChecked() {
    return false;
}
void Game::EnableOrDisableTransitions() {}
void Game::EnableOrDisableEffects() {}
void Game::ToggleFullScreen() {}

// Mouse pointer.
void Game::ResetDefaultPointer() {}
void Game::ApplyDefaultCursorToHotspots() {}

// Menus.
void Game::HideMenus() {}
void Game::ShowMenus(bool) {}

// Saved games: the modal load and save windows.
void Game::ShowLoadGameWindow(bool) {}
void Game::ShowSaveGameWindow() {}
