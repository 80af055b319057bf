#include "startup/GameHandover.h"

#include "startup/frmWelcome.h"

// Process-wide: hooks installed once at program start, as the welcome window
// knows nothing of the game window.
std::function<void(frmWelcome &)> StartNewGameHandover;
std::function<void(frmWelcome &)> LoadGameHandover;
