#pragma once

#include "engine/GameInput.h"

class Game;

// The subsystems the window's input reaches, built after it, answered by the
// game window that owns them.
class GameInputLinks final : public GameInput::Links {
public:
    explicit GameInputLinks(Game &game) : game_(game) {}

    void RunHandler(const std::function<void()> &handler) override;
    ActionInterpreter &actions() override;
    Inventory &inventory() override;
    Dialogues &dialogues() override;
    GameMenus &menus() override;
    OneTimeVideo &oneTimeVideo() override;

private:
    Game &game_;
};
