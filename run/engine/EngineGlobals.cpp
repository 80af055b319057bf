/*
 * Defines the state that the engine's sound, frame timer, video and transition code share, with
 * its values at program start.
 */
#include "engine/FrameTimerGlobals.h"
#include "engine/GameGlobals.h"
#include "engine/SoundChannels.h"

bool FrameTimerUsesTransition = false;
int32_t FrameTimerTransitionDuration = 0;
int16_t FrameTimerTransitionNumber = 0;

int16_t ControlReferencesMode = 0;
int16_t LoadGameResolutionIndex = 0;
int16_t FirstMergedHotspotIndex = 1;
int16_t FirstMergedTextIndex = 1;
QRect WorkAreaRect;

namespace {
// Entry 0 keeps its defaults, so channel numbers index the array directly: channel 3 is entry 3.
std::array<SoundChannelRecord, 8> InitialChannels() {
    std::array<SoundChannelRecord, 8> channels;
    for (int16_t i = 1; i <= 7; ++i)
        channels[i].iPlayer = i;
    return channels;
}
} // namespace

std::array<SoundChannelRecord, 8> SoundChannels = InitialChannels();
double AudioFadeDuration = 0;
double AudioFadeStart = 0;

bool VideoStarting = false;
bool TransitionRunning = false;
