#pragma once

#include <QString>

#include <array>
#include <cstdint>

// An entry's mode, besides starting a file: stop the channel's sound, or
// change its volume (either with a fade when the entry asks for one).
constexpr int16_t kStopMode = 3;
constexpr int16_t kVolumeMode = 4;

// The sound channels count from 1 to kChannelCount; the media players count
// from 0 to kLastPlayer, player 0 never serving a channel.
constexpr int kChannelCount = 7;
constexpr int kLastPlayer = kChannelCount;

// The channels of a frame's or an action's music and of their other sound.
constexpr int kMusicChannel = 6;
constexpr int kEffectChannel = 7;

// What one of the seven sound channels is asked to do next, and which of the
// media players serves it. Frame files and actions write the entries; the
// sound code carries them out.
struct SoundChannelRecord {
    int16_t iMode = 0;
    QString sSoundFile;
    bool bFade = false;
    bool bLoop = false;
    int16_t iPlayer = 0;
    int16_t iPreviousPlayer = 0;
    double dStartVolume = 0;
    double dVolume = 0;
    bool bKeepIfPlaying = false;
};

// Channels 1 to kChannelCount; element 0 is never used.
using SoundChannelArray = std::array<SoundChannelRecord, kChannelCount + 1>;

// The channels as a new game finds them: channel i on player i, nothing asked.
SoundChannelArray InitialSoundChannels();
