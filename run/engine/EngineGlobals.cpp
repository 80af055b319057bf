#include "engine/GameGlobals.h"

int16_t LoadGameResolutionIndex = 0;
int16_t FirstMergedTextIndex = 1;
QRect WorkAreaRect;
