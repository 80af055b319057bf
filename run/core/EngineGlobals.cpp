#include "core/GameGlobals.h"

int16_t LoadGameResolutionIndex = 0;
QRect WorkAreaRect;

bool VideoStarting = false;
bool TransitionRunning = false;
