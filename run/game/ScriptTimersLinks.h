#pragma once

#include "timers/ScriptTimers.h"

class Game;

// What the script timers ask of the script host and the hotspots, answered
// by the subsystems of the game window that keep them.
class ScriptTimersLinks final : public ScriptTimers::Links {
public:
    explicit ScriptTimersLinks(Game &game) : game_(game) {}

    bool ExecuteFrameConsequences() override;
    void AreaClick(int16_t AreaIndex, int16_t Button) override;

private:
    Game &game_;
};
