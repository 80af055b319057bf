#pragma once

class Game;

// The game window's load and save windows: each is shown modally with the
// frame timer and the timed events paused. Script timers keep ticking.
class SavedGames {
public:
    explicit SavedGames(Game &game);

    void ShowSaveGameWindow();
    // With bAbortIfATimerIsEnabled, a running script timer means nothing is
    // shown. After a completed load the loaded frame's timers stand; after a
    // cancelled one the paused timers go on.
    void ShowLoadGameWindow(bool bAbortIfATimerIsEnabled);

private:
    // Pauses the frame timer and the timed events; Resume gives them back.
    bool PauseTimers();
    void ResumeTimers(bool frameTimerWasEnabled);

    Game &game_;
};
