#pragma once

// Set when the game is halted, when the CD prompt is cancelled and when the
// game window starts unloading; message-pumping loops and timers end quietly
// while it is set. Cleared by the new-game reset and at the start of every
// hotspot action.
extern bool EverythingStopped;

// Set by clicks, the Escape key, the new-game reset, the start of a hotspot
// action and the stop routines; a transition being rendered ends as soon as
// it is set again.
extern bool UserClicked;

// Counts the new-game resets. Code that waits with messages pumped compares
// it before and after: a game reset or loaded meanwhile is a new game, and
// what the old one was doing must not run on into it.
extern unsigned NewGameGeneration;
