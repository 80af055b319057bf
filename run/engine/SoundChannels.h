#pragma once

#include <QString>

#include <array>
#include <cstdint>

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

// Channels 1 to 7; element 0 is never used.
using SoundChannelArray = std::array<SoundChannelRecord, 8>;

// The channels as a new game finds them: channel i on player i, nothing asked.
SoundChannelArray InitialSoundChannels();
