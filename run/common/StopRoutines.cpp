#include "common/StopRoutines.h"

#include "common/GlobalFlags.h"
#include "forms/Pump.h"
#include "system/ValueFile.h"

namespace {

StoppableGame *installedGame = nullptr;

} // namespace

void InstallStoppableGame(StoppableGame *game) {
    installedGame = game;
}

void StopMediaAndTimers(OpenDataFiles files) {
    if (installedGame) installedGame->EndMovieWaits();
    UserClicked = true;
    forms::processPendingEvents();
    if (installedGame) installedGame->StopTimersAndMedia();
    if (files == OpenDataFiles::Close) sys::closeAllValueFiles();
}

void HaltGame() {
    EverythingStopped = true;
    if (installedGame) installedGame->HideGameArea();
    StopMediaAndTimers();
    // The bar (or the project's menu script) lets the player load or quit.
    if (installedGame) installedGame->ShowMenus();
}
