#include "common/GlobalFlags.h"

bool EverythingStopped = false;
bool UserClicked = false;
