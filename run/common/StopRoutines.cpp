#include "common/StopRoutines.h"

#include "common/GameState.h"
#include "forms/Pump.h"
#include "system/ValueFile.h"

namespace {

// Process-wide: the stops and GameStopped are free functions every floor
// calls, and this is their one way to the window above them.
StoppableGame *installedGame = nullptr;

} // namespace

void InstallStoppableGame(StoppableGame *game) {
    installedGame = game;
}

bool GameStopped() {
    return installedGame && installedGame->IsStopped();
}

void StopMediaAndTimers(GameState &state, OpenDataFiles files) {
    if (installedGame) installedGame->EndMovieWaits();
    state.UserClicked = true;
    forms::processPendingEvents();
    if (installedGame) installedGame->StopTimersAndMedia();
    if (files == OpenDataFiles::Close) sys::closeAllValueFiles();
}

void HaltGame(GameState &state) {
    state.EverythingStopped = true;
    if (installedGame) installedGame->HideGameArea();
    StopMediaAndTimers(state);
    // The bar (or the project's menu script) lets the player load or quit.
    if (installedGame) installedGame->ShowMenus();
}
