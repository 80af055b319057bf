#pragma once

struct GameState;

// Waits dSeconds on the player's one clock, processing pending window messages on
// every pass unless bNoDoEvents and sleeping briefly between passes; returns
// at once when the game's EverythingStopped is or becomes set. Events run
// nested inside the wait.
void WaitSeconds(const GameState &game, double dSeconds, bool bNoDoEvents);
