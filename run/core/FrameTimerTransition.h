#pragma once

#include <cstdint>

// The transition of the frame timer's frame change. A frame file writes it
// only when it carries it, so a frame of an older format keeps what the last
// newer frame left.
struct FrameTimerTransition {
    bool FrameTimerUsesTransition = false;
    int32_t FrameTimerTransitionDuration = 0; // milliseconds
    int16_t FrameTimerTransitionNumber = 0;
};
