#pragma once

#include <cstdint>

// The transition of the frame timer's frame change. The frame file writes
// them only when it carries them, so a frame of an older format keeps what the
// last newer frame left here.
extern bool FrameTimerUsesTransition;
extern int32_t FrameTimerTransitionDuration; // milliseconds
extern int16_t FrameTimerTransitionNumber;
