#pragma once

#include "core/GameWindowState.h"

// Counts a running handler of the game window for as long as it lives, so
// that the window is never torn down under its own code.
class GameHandlerScope {
public:
    explicit GameHandlerScope(GameWindowState &window) : window_(window) { ++window_.RunningHandlers; }
    ~GameHandlerScope() { --window_.RunningHandlers; }
    GameHandlerScope(const GameHandlerScope &) = delete;
    GameHandlerScope &operator=(const GameHandlerScope &) = delete;

private:
    GameWindowState &window_;
};
