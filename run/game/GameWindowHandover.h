#pragma once

// Makes the welcome window's Start open the game window: load it, reset it
// for a new game, hide the welcome window, start the game, show the game
// window; and its Load show the load window. Display-mode changes lay the
// game window out again. The program's entry calls this
// once before the welcome window loads.
void InstallGameWindowHandover();

// Makes the display-mode change of the welcome screen, the load and scripts
// (DisplayModeChanger) the game window's. The window is found when a change
// comes, so installing this builds no window.
void InstallDisplayModeChanger();
