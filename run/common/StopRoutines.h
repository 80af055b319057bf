#pragma once

// Stops what runs in the game window: the one-time video, the frame and
// message timers, the timed events and the sound channels, and closes the open
// data files. Script timers, the rippling water and simulated clicks end on
// their next tick through EverythingStopped; animated pictures and looping
// videos go on. Traps nothing: a failure reaches the caller.
void StopMediaAndTimers();

// Halts the game: EverythingStopped set, the game area hidden, everything
// stopped. Traps nothing.
void HaltGame();
