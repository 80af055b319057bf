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
    // Pausing the timed events and stopping the one-time video come with those
    // features.
    game.soundPlayers().StopAllChannels();
    sys::closeAllValueFiles();
}

void HaltGame() {
    EverythingStopped = true;
    Game::instance().PictureBox->hide();
    StopMediaAndTimers();
    // Showing the menu bar again comes with the menus.
}
