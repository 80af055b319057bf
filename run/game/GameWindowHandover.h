#pragma once

// Makes the welcome window's Start open the game window: load it, reset it
// for a new game, hide the welcome window, start the game, show the game
// window; and its Load show the load window. Display-mode changes lay the
// game window out again. The program's entry calls this
// once before the welcome window loads.
void InstallGameWindowHandover();
