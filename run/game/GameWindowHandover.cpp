#include "game/GameWindowHandover.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "savegames/SavedGames.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"
#include "window/DisplayModes.h"
#include "window/WindowModes.h"

void InstallGameWindowHandover() {
    StartNewGameHandover = [](frmWelcome &welcome) {
        Game &game = Game::instance();
        game.Load();
        welcome.RemoveTopMost();
        game.ResetAll(false);
        welcome.hide();
        game.StartNewGame();
        game.show();
    };
    LoadGameHandover = [](frmWelcome &) { GameParts::savedGames(Game::instance()).RunLoadGameWindow(false); };
    InstallDisplayModeChanger();
}

void InstallDisplayModeChanger() {
    DisplayModeChanger = [](int32_t width, int32_t height) {
        GameParts::windowModes(Game::instance()).ChangeDisplayMode(width, height);
    };
}
