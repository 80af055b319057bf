#pragma once

#include <QString>

#include <cstdint>

// The scripting object that game scripts know as "Action": the requests a
// script leaves for the code that started it (a frame to open, a transition,
// quitting, the load or save window). That code reads them back after the
// script returned and carries them out; a script never does so itself.
class VBScriptActionModule {
public:
    QString sFrameToLoad;
    int16_t iHotspotNumber = 0;
    double dTransitionDuration = 0;
    int16_t iTransitionNumber = 0;
    bool bStopGame = false;
    bool bPopupLoadGame = false;
    bool bPopupSaveGame = false;

    // Clears the requests before a script runs; the hotspot number stays.
    void ResetModule() {
        sFrameToLoad.clear();
        dTransitionDuration = 0;
        iTransitionNumber = 1;
        bStopGame = false;
        bPopupLoadGame = false;
        bPopupSaveGame = false;
    }
};
