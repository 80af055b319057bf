#include "core/ChannelPlayers.h"

#include "automation/Variant.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "core/FrameFile.h"
#include "core/PlayablePath.h"
#include "media/PlayState.h"
#include "media/SoundPlayerInterface.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"

#include <QTime>

bool LoadSound(const GameState &game, media::SoundPlayerInterface *player, const QString &file) {
    try {
        player->setFileName(file);
        return true;
    } catch (const std::exception &error) {
        // A missing file has had its warning from the media-file lookup.
        if (!game.EverythingStopped && sys::fileExists(file))
            ShowFileErrorBox(QStringLiteral(" Unable to play the sound."), file, error);
        return false;
    }
}

int ToPlayerVolume(double level) {
    return static_cast<int>(automation::roundHalfEven((level - kFullLevel) * kHundredthsDbPerLevel));
}

SoundChannelArray InitialSoundChannels() {
    SoundChannelArray channels;
    for (int16_t i = 1; i <= kChannelCount; ++i)
        channels[i].iPlayer = i;
    return channels;
}

SoundChannelPlayers::SoundChannelPlayers(GameState &state, forms::Timer &TimerAudioFade)
    : TimeOfDay([] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }), state_(state),
      fadeTimer_(TimerAudioFade) {}
SoundChannelPlayers::~SoundChannelPlayers() = default;

media::SoundPlayerInterface *SoundChannelPlayers::InitializeMediaPlayerControl(int i) {
    MediaPlayers_[i] = media::SoundPlayerObject::create();
    MediaPlayers_[i]->player().setEnableContextMenu(false);
    return &MediaPlayers_[i]->player();
}

media::SoundPlayerInterface *SoundChannelPlayers::GetMediaPlayerControlRef(int i) const {
    return i >= 0 && i <= kLastPlayer && MediaPlayers_[i] ? &MediaPlayers_[i]->player() : nullptr;
}

automation::ObjectRef SoundChannelPlayers::MediaPlayerControl(int i) const {
    return i >= 0 && i <= kLastPlayer ? automation::ObjectRef(MediaPlayers_[i]) : automation::ObjectRef();
}

media::SoundPlayerInterface &SoundChannelPlayers::Player(int i) const {
    return *GetMediaPlayerControlRef(i);
}

bool SoundChannelPlayers::IsFilePlaying(const QString &path) const {
    for (int i = 1; i <= kLastPlayer; ++i) {
        const media::SoundPlayerInterface *player = GetMediaPlayerControlRef(i);
        if (player && player->fileName() == path && player->playState() == media::Playing) return true;
    }
    return false;
}

void SoundChannelPlayers::StopAllChannels() {
    for (int i = 1; i <= kLastPlayer; ++i)
        if (media::SoundPlayerInterface *player = GetMediaPlayerControlRef(i)) player->stop();
    for (int16_t i = 1; i <= kChannelCount; ++i)
        SoundChannels[i].iPlayer = i;
}

void SoundChannelPlayers::StopAnyWavOrMP3() {
    // Only players that hold a file with a name and extension count.
    constexpr int kShortestFileName = 5;
    for (int i = 1; i <= kLastPlayer; ++i) {
        media::SoundPlayerInterface &player = Player(i);
        if (player.fileName().size() >= kShortestFileName && player.playState() == media::Playing)
            player.stop();
    }
}

void SoundChannelPlayers::StopMusic() {
    Player(SoundChannels[kMusicChannel].iPlayer).stop();
}

void SoundChannelPlayers::StopEffect() {
    Player(SoundChannels[kEffectChannel].iPlayer).stop();
}

void SoundChannelPlayers::PlayFrameMusic(const FrameFileValues &frame) {
    if (frame.Music.isEmpty()) return;
    const QString file = PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + frame.Music));
    if (!frame.StopMusic && IsFilePlaying(file)) return;
    media::SoundPlayerInterface *player = GetMediaPlayerControlRef(SoundChannels[kMusicChannel].iPlayer);
    player->stop();
    if (!LoadSound(state_, player, file)) return;
    player->setPlayCount(frame.MusicLoops ? 0 : 1);
    player->setVolume(ToPlayerVolume(kMusicLevel));
    player->play();
}

void SoundChannelPlayers::PlayEntrySound(const FrameFileValues &frame) {
    if (frame.EntrySound.isEmpty()) return;
    media::SoundPlayerInterface *player = GetMediaPlayerControlRef(SoundChannels[kEffectChannel].iPlayer);
    player->stop();
    if (!LoadSound(state_, player,
                   PlayablePath(ResolveMediaFile(ProjectFolders.FramesFolder + frame.EntrySound))))
        return;
    player->setPlayCount(1);
    player->setVolume(ToPlayerVolume(kSoundLevel));
    player->play();
}
