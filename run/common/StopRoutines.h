#pragma once

struct GameState;

// What the stops reach inside the game window. The game window installs it
// when it is built; the stops never reach for the window themselves.
class StoppableGame {
public:
    virtual ~StoppableGame() = default;
    // Ends the one-time video and the waits for it.
    virtual void EndMovieWaits() = 0;
    // Stops the frame and message timers, the timed events, the one-time
    // video and the sound channels.
    virtual void StopTimersAndMedia() = 0;
    // Hides the game area.
    virtual void HideGameArea() = 0;
    // Shows the menu bar (or runs the project's menu script).
    virtual void ShowMenus() = 0;
    // Whether the game is stopped (EverythingStopped).
    virtual bool IsStopped() const = 0;
};

// Installs the game window the stops act on; nullptr removes it. Before one
// is installed the stops set the flags and close the data files only.
void InstallStoppableGame(StoppableGame *game);

// Whether the installed game is stopped; false before one is installed. For
// the shared services that hold no state of the game, such as the media
// lookup that keeps its warning back from a stopped game.
bool GameStopped();

// What the stop does with the data files that are open.
enum class OpenDataFiles { Close, Keep };

// Stops what runs in the game window: the one-time video, the frame and
// message timers, the timed events and the sound channels, and closes the open
// data files unless asked to keep them (the prompt for a disc keeps them: a
// frame being built reads on after it). Script timers, the rippling water and
// simulated clicks end on their next tick through EverythingStopped; animated
// pictures and looping videos go on. Traps nothing: a failure reaches the
// caller.
void StopMediaAndTimers(GameState &state, OpenDataFiles files = OpenDataFiles::Close);

// Halts the game: its EverythingStopped set, the game area hidden, everything
// stopped. Traps nothing.
void HaltGame(GameState &state);
