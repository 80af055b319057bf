#include "common/StopRoutines.h"

#include "common/GlobalFlags.h"
#include "core/ChannelPlayers.h"
#include "game/Game.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "system/ValueFile.h"

void StopMediaAndTimers(OpenDataFiles files) {
    Game &game = Game::instance();
    game.StopMovie = true;
    UserClicked = true;
    forms::processPendingEvents();
    game.Timer1()->setEnabled(false);
    game.TimerMessageBox->setEnabled(false);
    game.PauseTimedEvents();
    game.StopOneTimeVideoPlayer();
    game.soundPlayers().StopAllChannels();
    if (files == OpenDataFiles::Close) sys::closeAllValueFiles();
}

void HaltGame() {
    EverythingStopped = true;
    Game::instance().PictureBox->hide();
    StopMediaAndTimers();
    // The bar (or the project's menu script) lets the player load or quit.
    Game::instance().ShowMenus(false);
}
