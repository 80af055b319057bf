#pragma once

#include "savegames/SavedGames.h"

class Game;

// What a load asks of the game window and the welcome window.
class SavedGamesLinks final : public SavedGames::Links {
public:
    explicit SavedGamesLinks(Game &game) : game_(game) {}

    void LoadGameWindow() override;
    void ResetAll(bool bLoadedFromTheGame) override;
    void ExecuteOnLoadVBScript() override;
    bool WelcomeResolutionChecked() override;
    void HideWelcomeWindow() override;

private:
    Game &game_;
};
