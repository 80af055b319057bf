/*
 * Works on the game's players 1 to 7 and the shared SoundChannels table, passing over players that
 * do not exist.
 */
#include "engine/ChannelPlayers.h"

#include "engine/Game.h"
#include "automation/Variant.h"
#include "engine/SoundChannels.h"
#include "media/PlayState.h"
#include "media/SoundPlayerInterface.h"

int ToPlayerVolume(double level) {
    // Level 10 gives 0 and level 7.5 gives -1000; halves round to the even number.
    return static_cast<int>(automation::roundHalfEven((level - 10) * 400));
}

bool IsFilePlaying(const QString &path) {
    Game &game = Game::instance();
    for (int i = 1; i <= 7; ++i) {
        media::SoundPlayerInterface *player = game.GetMediaPlayerControlRef(i);
        if (player && player->fileName() == path && player->playState() == media::Playing) return true;
    }
    return false;
}

void StopAllChannels() {
    Game &game = Game::instance();
    for (int i = 1; i <= 7; ++i)
        if (media::SoundPlayerInterface *player = game.GetMediaPlayerControlRef(i)) player->stop();
    // Channels may have changed players, so each returns to its own.
    for (int16_t i = 1; i <= 7; ++i)
        SoundChannels[i].iPlayer = i;
}
