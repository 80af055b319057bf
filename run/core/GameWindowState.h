#pragma once

#include "common/GameState.h"
#include "core/HandlerDepth.h"

#include <QString>

#include <cstdint>

// The game window's public state that scripts set by name and several
// subsystems read, over the state of the running game: each subsystem that
// needs it is handed this, never the window.
struct GameWindowState : GameState {
    // How many items the inventory holds.
    int16_t ObjectsCount = 0;
    bool RightClickWasDisabledViaVBScript = false;
    // Set to end the one-time video and the waits for it.
    bool StopMovie = false;
    // The inventory bar is sliding: hotspot clicks and the frame timer wait.
    bool InventoryMoving = false;
    // A menu of the full-screen menu bar is open: the next hotspot press only
    // closes the menus.
    bool MenuOpened = false;
    // The project's script procedures, joined to every script.
    QString ProjectProcedures;
    // The handlers of the window that are running: the deferred unload waits
    // until none is.
    HandlerDepth RunningHandlers;
};
