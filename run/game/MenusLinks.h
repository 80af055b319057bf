#pragma once

#include "menus/GameMenus.h"

class Game;

// What the menus ask of the window and of the subsystems built after them:
// the rippling water's switch and the saved-game windows.
class MenusLinks final : public GameMenus::Links {
public:
    explicit MenusLinks(Game &game) : game_(game) {}

    bool IsLoaded() override;
    bool EffectsMenuChecked() override;
    void EnableOrDisableEffects() override;
    void ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) override;
    void ShowSaveGameWindow() override;

private:
    Game &game_;
};
