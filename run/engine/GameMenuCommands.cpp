// Menu commands of the game window that its own lifetime needs, and those
// that open the load and save windows.
#include "engine/Game.h"

#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

void Game::mnuExit_Click() {
    if (forms::MsgBox(UiStrings[10], forms::vbYesNo + forms::vbQuestion, ProjectInformation.ProjectTitle,
                      this) == forms::vbYes)
        StartUnloading();
}

void Game::mnuLoadGame_Click() {
    ShowLoadGameWindow(false);
}

void Game::mnuSaveGame_Click() {
    ShowSaveGameWindow();
}
