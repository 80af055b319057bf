#pragma once

#include "engine/SoundChannels.h"

#include <QString>

#include <array>
#include <memory>

namespace media {
class SoundPlayerInterface;
}
struct FrameFileValues;

// A volume level 0 to 10 as a player volume in hundredths of a decibel
// (level 10 is full volume, each level 4 dB less).
int ToPlayerVolume(double level);

// The game window's sound: the eight media players and the seven sound
// channels they serve (player 0 is never used; channel i starts on player i),
// with the fade that channel changes share. The frame's music plays on
// channel 6 and its entry sound on channel 7.
class SoundChannelPlayers {
public:
    SoundChannelPlayers();
    ~SoundChannelPlayers();

    // Creates player i afresh (0 to 7), its context menu off.
    media::SoundPlayerInterface *InitializeMediaPlayerControl(int i);
    // Player i, or null outside 0 to 7 or before the window loaded.
    media::SoundPlayerInterface *GetMediaPlayerControlRef(int i) const;

    // True when one of players 1 to 7 plays exactly `path` (letter case counts).
    bool IsFilePlaying(const QString &path) const;
    // Stops players 1 to 7 and gives channel i player i again.
    void StopAllChannels();

    // The frame's music on channel 6; a music file that already plays goes on
    // undisturbed unless the frame asks to stop the music first.
    void PlayFrameMusic(const FrameFileValues &frame);
    // The frame's entry sound on channel 7, once.
    void PlayEntrySound(const FrameFileValues &frame);
    // Stops the music or effect channel's player.
    void StopMusic();
    void StopEffect();

    SoundChannelArray SoundChannels = InitialSoundChannels();
    double AudioFadeDuration = 0; // seconds
    double AudioFadeStart = 0;

private:
    std::array<std::unique_ptr<media::SoundPlayerInterface>, 8> MediaPlayers;
};
