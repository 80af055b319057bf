#pragma once

#include <QString>

#include <cstdint>

// What a script asks of the code that started it: a frame to open (and the
// transition to open it with), quitting, the load or save window. The script
// only leaves the request; the caller carries it out after the script
// returned. Scripts know these as the variables of "Action".
struct ScriptRequests {
    QString sFrameToLoad;
    int16_t iHotspotNumber = 0;
    double dTransitionDuration = 0;
    int16_t iTransitionNumber = 0;
    bool bStopGame = false;
    bool bPopupLoadGame = false;
    bool bPopupSaveGame = false;

    // Clears the requests before a script runs; the hotspot number stays.
    void ResetModule();
};
