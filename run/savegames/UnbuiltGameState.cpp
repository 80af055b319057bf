/*
 * Gives fixed answers that ignore the game passed in, apart from the current frame's name.
 */
#include "savegames/UnbuiltGameState.h"

#include "engine/Game.h"
#include "project/FrameDescriptions.h"

QString ResumeFrameOfGame(Game &) {
    return CurrentFrameName;
}

void PauseTimedEvents(Game &) {}

bool IsScriptTimerRunning(Game &) {
    return false;
}
