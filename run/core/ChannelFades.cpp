// Faded sound channel changes: a fade-out, a volume glide, a faded start and
// the cross-fade, moved on by the fade timer's clock (or by the transition
// renderer while it runs) and finished at fraction 1.
#include "core/ChannelPlayers.h"

#include "forms/Timer.h"
#include "media/SoundPlayerInterface.h"

void SoundChannelPlayers::AudioFadeStep(double fraction) {
    bool stillFading = false;
    for (int i = 1; i <= kChannelCount; ++i) {
        SoundChannelRecord &channel = SoundChannels[i];
        if (!channel.bFade) {
            if (fraction >= 1) {
                channel.iMode = 0;
                channel.sSoundFile.clear();
                channel.iPreviousPlayer = 0;
            }
            continue;
        }
        if (fraction >= 1) {
            FinishChannelFade(channel);
        } else {
            StepChannelFade(channel, fraction);
            stillFading = true;
        }
    }
    if (!stillFading) fadeTimer_.setEnabled(false);
}

void SoundChannelPlayers::FinishChannelFade(SoundChannelRecord &channel) {
    media::SoundPlayerInterface &player = Player(channel.iPlayer);
    // An entry that stops the old sound and plays a new one has stopped the
    // old one already (its player fades out, or the new file replaced it):
    // the channel's player now holds the new sound, which goes on.
    if (channel.iMode == kStopMode && channel.sSoundFile.isEmpty()) player.stop();
    if (channel.iMode == kVolumeMode) player.setVolume(ToPlayerVolume(channel.dVolume));
    if (!channel.sSoundFile.isEmpty()) {
        player.setVolume(ToPlayerVolume(channel.dVolume));
        if (channel.iPreviousPlayer != 0) Player(channel.iPreviousPlayer).stop();
    }
    channel.iMode = 0;
    channel.sSoundFile.clear();
    channel.iPreviousPlayer = 0;
    channel.bFade = false;
}

void SoundChannelPlayers::StepChannelFade(const SoundChannelRecord &channel, double x) {
    media::SoundPlayerInterface &player = Player(channel.iPlayer);
    // In this order, so that for an entry with a mode and a file the file's
    // volume is the one that stays.
    if (channel.iMode == kStopMode) player.setVolume(ToPlayerVolume((1 - x) * channel.dStartVolume));
    if (channel.iMode == kVolumeMode)
        player.setVolume(ToPlayerVolume(channel.dStartVolume + x * (channel.dVolume - channel.dStartVolume)));
    if (!channel.sSoundFile.isEmpty()) {
        player.setVolume(ToPlayerVolume(x * channel.dVolume));
        if (channel.iPreviousPlayer != 0)
            Player(channel.iPreviousPlayer).setVolume(ToPlayerVolume((1 - x) * channel.dStartVolume));
    }
}

void SoundChannelPlayers::TimerAudioFade_Timer() {
    const double now = TimeOfDay();
    if (AudioFadeStart == 0) {
        AudioFadeStart = now;
        return;
    }
    const double elapsed = now - AudioFadeStart;
    // A clock that passed midnight ends the fade.
    if (elapsed < 0 || elapsed >= AudioFadeDuration) {
        AudioFadeStep(1);
        fadeTimer_.setEnabled(false);
    } else {
        AudioFadeStep(elapsed / AudioFadeDuration);
    }
}
