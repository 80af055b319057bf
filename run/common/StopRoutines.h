#pragma once

// What the stop does with the data files that are open.
enum class OpenDataFiles { Close, Keep };

// Stops what runs in the game window: the one-time video, the frame and
// message timers, the timed events and the sound channels, and closes the open
// data files unless asked to keep them (the prompt for a disc keeps them: a
// frame being built reads on after it). Script timers, the rippling water and
// simulated clicks end on their next tick through EverythingStopped; animated
// pictures and looping videos go on. Traps nothing: a failure reaches the
// caller.
void StopMediaAndTimers(OpenDataFiles files = OpenDataFiles::Close);

// Halts the game: EverythingStopped set, the game area hidden, everything
// stopped. Traps nothing.
void HaltGame();
