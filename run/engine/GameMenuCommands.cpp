// Menu commands of the game window that its own lifetime needs.
#include "engine/Game.h"

#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

void Game::mnuExit_Click() {
    if (forms::MsgBox(UiStrings[10], forms::vbYesNo + forms::vbQuestion, ProjectInformation.ProjectTitle,
                      this) == forms::vbYes)
        StartUnloading();
}
