// Carrying out the sound channel entries that frames and actions leave: what
// changes at once, and the preparation of faded changes (the cross-fade onto
// a free player), which AudioFadeStep then moves on.
#include "core/ChannelPlayers.h"

#include "core/PlayablePath.h"
#include "media/PlayState.h"
#include "media/SoundPlayerInterface.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"

namespace {

// A file name needs at least a letter, a dot and an extension to count.
constexpr int kShortestFileName = 5;

bool IsMidiFile(const QString &fileName) {
    return fileName.size() >= kShortestFileName && fileName.right(3).toLower() == QStringLiteral("mid");
}

void ClearEntry(SoundChannelRecord &channel) {
    channel.iMode = 0;
    channel.sSoundFile.clear();
    channel.iPreviousPlayer = 0;
    channel.bFade = false;
}

bool HasPendingEntry(const SoundChannelRecord &channel) {
    return channel.iMode != 0 || !channel.sSoundFile.isEmpty();
}

} // namespace

void SoundChannelPlayers::StartFrameSounds() {
    for (int i = 1; i <= kChannelCount; ++i) {
        SoundChannelRecord &channel = SoundChannels[i];
        QString resolved;
        bool fileExists = false;
        if (!channel.sSoundFile.isEmpty()) {
            resolved = PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + channel.sSoundFile));
            fileExists = sys::fileExists(resolved);
        }
        if (channel.bFade)
            StartChannelFaded(i, resolved, fileExists);
        else
            StartChannelAtOnce(i, resolved, fileExists);
    }
    // The next tick of the fade timer starts the fade clock.
    AudioFadeStart = 0;
}

void SoundChannelPlayers::StartChannelAtOnce(int i, const QString &resolved, bool fileExists) {
    SoundChannelRecord &channel = SoundChannels[i];
    if (channel.iMode == kStopMode) Player(channel.iPlayer).stop();
    if (fileExists) {
        if (!(channel.bKeepIfPlaying && IsFilePlaying(resolved))) {
            StopOtherMidi(i);
            LoadChannelPlayer(channel.iPlayer, i, channel.dVolume);
        }
    } else {
        channel.sSoundFile.clear();
    }
    if (channel.iMode == kVolumeMode) Player(channel.iPlayer).setVolume(ToPlayerVolume(channel.dVolume));
    ClearEntry(channel);
}

void SoundChannelPlayers::StartChannelFaded(int i, const QString &resolved, bool fileExists) {
    SoundChannelRecord &channel = SoundChannels[i];
    if (!fileExists) {
        // A fade-out or a volume glide without a file still runs.
        channel.sSoundFile.clear();
        return;
    }
    if (channel.bKeepIfPlaying && IsFilePlaying(resolved)) {
        ClearEntry(channel);
        return;
    }
    StopOtherMidi(i);
    const int free = Player(channel.iPlayer).playState() == media::Playing ? FindCrossFadePlayer(i) : -1;
    if (free == -1) {
        // Nothing to fade out from, or nowhere to fade in: the new file
        // replaces the old one and rises from silence.
        channel.iPreviousPlayer = 0;
        LoadChannelPlayer(channel.iPlayer, i, kSilentLevel);
        return;
    }
    channel.iPreviousPlayer = channel.iPlayer;
    channel.iPlayer = static_cast<int16_t>(free);
    LoadChannelPlayer(free, i, kSilentLevel);
    // The channel that had the free player takes the one fading out, so each
    // channel keeps a player of its own.
    for (int j = 1; j <= kChannelCount; ++j)
        if (j != i && SoundChannels[j].iPlayer == free) SoundChannels[j].iPlayer = channel.iPreviousPlayer;
}

int SoundChannelPlayers::FindCrossFadePlayer(int i) const {
    // A free player whose channel still has an entry to carry out in this
    // batch is passed over: that channel would be handed the player that
    // fades out, and its new sound would fade out and stop with it.
    for (int p = 1; p <= kLastPlayer; ++p) {
        if (Player(p).playState() == media::Playing) continue;
        bool takenLater = false;
        for (int j = i + 1; j <= kChannelCount; ++j)
            takenLater = takenLater || (SoundChannels[j].iPlayer == p && HasPendingEntry(SoundChannels[j]));
        if (!takenLater) return p;
    }
    return -1;
}

void SoundChannelPlayers::LoadChannelPlayer(int player, int i, double volume) {
    const SoundChannelRecord &channel = SoundChannels[i];
    media::SoundPlayerInterface *target = &Player(player);
    target->stop();
    target->setFileName(QString());
    const int playCount = channel.bLoop ? 0 : 1;
    target->setPlayCount(playCount);
    if (target->playCount() != playCount) {
        // A player that refuses the repeat count is replaced by a fresh one.
        target = InitializeMediaPlayerControl(channel.iPlayer);
        target->setPlayCount(playCount);
    }
    if (!LoadSound(state_, target,
                   PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + channel.sSoundFile))))
        return;
    target->setVolume(ToPlayerVolume(volume));
}

int SoundChannelPlayers::FindFreePlayer() const {
    for (int p = 1; p <= kLastPlayer; ++p)
        if (Player(p).playState() != media::Playing) return p;
    return -1;
}

void SoundChannelPlayers::StopOtherMidi(int i) {
    if (!IsMidiFile(SoundChannels[i].sSoundFile)) return;
    for (int p = 1; p <= kLastPlayer; ++p)
        if (IsMidiFile(Player(p).fileName())) Player(p).stop();
}
