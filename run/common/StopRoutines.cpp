#include "common/StopRoutines.h"

#include "common/GlobalFlags.h"
#include "engine/ChannelPlayers.h"
#include "engine/Game.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "system/ValueFile.h"

void StopMediaAndTimers() {
    Game &game = Game::instance();
    game.StopMovie = true;
    UserClicked = true;
    forms::processPendingEvents();
    game.Timer1()->setEnabled(false);
    game.TimerMessageBox->setEnabled(false);
    // Timed events: pause the events (not built yet).
    game.StopOneTimeVideoPlayer();
    game.soundPlayers().StopAllChannels();
    sys::closeAllValueFiles();
}

void HaltGame() {
    EverythingStopped = true;
    Game::instance().PictureBox->hide();
    StopMediaAndTimers();
    // Menus: show the menu bar again (not built yet).
}
