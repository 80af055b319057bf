#pragma once

#include "savegames/SavedGameFile.h"

class FrameNavigator;
struct GameState;
class MenuDisplay;
class QWidget;
class ScriptTimers;
class TimedEvents;
namespace forms {
class PictureBox;
class Timer;
} // namespace forms

// The game window's load and save windows: each is shown modally with the
// frame timer and the timed events paused. Script timers keep ticking.
class SavedGames {
public:
    // What a load asks of the game window and the welcome window.
    class Links {
    public:
        virtual ~Links() = default;
        // Runs the game window's load if it has not run yet.
        virtual void LoadGameWindow() = 0;
        // The reset of a new game; a load from the game keeps the window's
        // style.
        virtual void ResetAll(bool bLoadedFromTheGame) = 0;
        virtual void ExecuteOnLoadVBScript() = 0;
        // The welcome window exists and its resolution box shows checked.
        virtual bool WelcomeResolutionChecked() = 0;
        virtual void HideWelcomeWindow() = 0;
    };

    // What the saved games are handed by the game window that holds them:
    // the window, the state of its game, and its game area, which a load
    // hides and shows again, the timers the windows pause, the frame opening
    // and menus a load ends with, and the parts of the game a saved game
    // holds.
    struct Services {
        QWidget &gameWindow;
        GameState &state;
        forms::PictureBox &gameArea;
        forms::Timer &frameTimer;
        TimedEvents &timedEvents;
        ScriptTimers &scriptTimers;
        FrameNavigator &frames;
        MenuDisplay &menus;
        SavedGameParts parts;
        Links &links;
    };

    explicit SavedGames(Services services);

    void ShowSaveGameWindow();
    // With bAbortIfATimerIsEnabled, a running script timer means nothing is
    // shown. After a completed load the loaded frame's timers stand; after a
    // cancelled one the paused timers go on.
    void ShowLoadGameWindow(bool bAbortIfATimerIsEnabled);

    // Shows the load window modally and, when a game was loaded, continues
    // it: the game-start script, the resume frame opened without a
    // transition, the game window shown and the welcome window hidden
    // (unless it was skipped).
    void RunLoadGameWindow(bool bLoadedFromTheGame);

    const Services &services() const { return services_; }
    const SavedGameParts &Parts() const { return services_.parts; }

private:
    // Pauses the frame timer and the timed events; Resume gives them back.
    bool PauseTimers();
    void ResumeTimers(bool frameTimerWasEnabled);
    Services services_;
};
