#pragma once

#include "scripting/ScriptHost.h"

class Game;

// What the script host asks of the frame engine and the window, answered by
// the subsystems of the game window that keep it.
class ScriptHostLinks final : public ScriptHost::Links {
public:
    explicit ScriptHostLinks(Game &game) : game_(game) {}

    void ResetLastClickPosition() override;
    void ShowOrNotShowAreas() override;
    std::vector<ScriptNamedObject> NamedObjects() override;

private:
    Game &game_;
};
