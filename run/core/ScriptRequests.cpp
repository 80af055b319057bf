/*
 * Returns the requests to their resting values, the transition number to 1.
 */
#include "core/ScriptRequests.h"

void ScriptRequests::ResetModule() {
    sFrameToLoad.clear();
    dTransitionDuration = 0;
    iTransitionNumber = 1;
    bStopGame = false;
    bPopupLoadGame = false;
    bPopupSaveGame = false;
}
