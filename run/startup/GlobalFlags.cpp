#include "startup/GlobalFlags.h"

bool EverythingStopped = false;
bool UserClicked = false;
