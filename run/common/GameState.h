#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

// The state of the running game that subsystems on every floor read: one
// object, owned by the game window, handed by reference to each subsystem
// that needs it when the window builds it.
struct GameState {
    // Set when the game is halted, when the CD prompt is cancelled and when
    // the game window starts unloading; message-pumping loops and timers end
    // quietly while it is set. Cleared by the new-game reset and at the start
    // of every hotspot action.
    bool EverythingStopped = false;

    // Set by clicks, the Escape key, the new-game reset, the start of a
    // hotspot action and the stop routines; a transition being rendered ends
    // as soon as it is set again.
    bool UserClicked = false;

    // Counts the new-game resets. Code that waits with messages pumped
    // compares it before and after: a game reset or loaded meanwhile is a
    // new game, and what the old one was doing must not run on into it.
    unsigned NewGameGeneration = 0;

    // What is known of the frame on screen, from the first values of its
    // .fme file and from its .lks file (LoadFrameInfo).
    QString CurrentFrameName;
    int16_t CurrentFrameBackgroundKind = 0; // 0 plain colour, 1 picture
    QString CurrentFrameBackground;         // colour number or picture name
    bool CurrentFrameTiled = false;
    int16_t CurrentFrameHotspotCount = 0;

    // The display resolution a script asked for when a saved game is loaded.
    int16_t LoadGameResolutionIndex = 0;
    // The desktop work area, in pixels, as the new-game reset found it.
    QRect WorkAreaRect;

    // A one-time video is about to start: hotspot clicks are ignored
    // meanwhile.
    bool VideoStarting = false;
    // A frame transition is being rendered: the Escape key then does not open
    // the menus.
    bool TransitionRunning = false;

    // True when the load window closed without loading a game (its Cancel
    // button, Escape or its close box); the game window's opener tests it.
    bool LoadGameCancelled = false;
};
