#pragma once

#include <functional>

class frmWelcome;

// The welcome window's Start and Load hand over to windows built elsewhere.
// Until these are set, Start and Load do only their own steps before the
// handover (the resolution change of Start, the top-most removal of Load).
//
// StartNewGameHandover runs Start's steps from loading the game window on:
// load `Game`, remove the welcome window's top-most state, `Game.ResetAll`,
// hide the welcome window, `Game.StartNewGame`, show the game window.
// LoadGameHandover runs Load's steps after the top-most removal: load the
// load window, fill its list, clear its bLoadedFromTheGame, show it modally.
// Either may throw automation::VbError (or another std::exception); the
// welcome window then shows its "Error loading the main program window" box.
extern std::function<void(frmWelcome &)> StartNewGameHandover;
extern std::function<void(frmWelcome &)> LoadGameHandover;

// The one welcome window of the run, or nullptr before it exists and after it
// was unloaded. The game window shows it again or unloads it when it closes.
frmWelcome *WelcomeWindow();
