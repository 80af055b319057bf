/*
 * Defines the process-wide flags, starting as not stopped, not clicked and no resets.
 */
#include "common/GlobalFlags.h"

bool EverythingStopped = false;
bool UserClicked = false;
unsigned NewGameGeneration = 0;
