#pragma once

#include <cstdint>

// The last click position in pixels within the game area, for scripts.
extern int16_t LastClickX;
extern int16_t LastClickY;
