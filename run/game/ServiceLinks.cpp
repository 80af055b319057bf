#include "game/ServiceLinks.h"

#include "core/ChannelPlayers.h"
#include "core/MessageStrip.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"

ServiceLinks::~ServiceLinks() {
    InstallStoppableGame(nullptr);
    InstallInGameMessages(nullptr);
}

void ServiceLinks::EndMovieWaits() {
    game_.StopMovie = true;
}

void ServiceLinks::StopTimersAndMedia() {
    game_.Timer1()->setEnabled(false);
    game_.TimerMessageBox->setEnabled(false);
    game_.PauseTimedEvents();
    game_.StopOneTimeVideoPlayer();
    GameParts::soundPlayers(game_).StopAllChannels();
}

void ServiceLinks::HideGameArea() {
    game_.PictureBox->hide();
}

void ServiceLinks::ShowMenus() {
    game_.ShowMenus(false);
}

bool ServiceLinks::IsStopped() const {
    return game_.EverythingStopped;
}

void ServiceLinks::ShowInStrip(const QString &sText, bool bNoAutoHide) {
    GameParts::messageStrip(game_).Show(sText, bNoAutoHide);
}

void ServiceLinks::HideStrip() {
    game_.TimerMessageBox_Timer();
}

forms::Timer &ServiceLinks::FrameTimer() {
    return *game_.Timer1();
}

forms::Timer &ServiceLinks::MessageStripTimer() {
    return *game_.TimerMessageBox;
}

void ServiceLinks::StartTimedEvents() {
    game_.StartTimedEvents();
}
