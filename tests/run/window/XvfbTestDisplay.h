#pragma once

#include "XvfbServer.h"

// The private X server the window tests run on; nullptr when there is none.
XvfbServer *TestDisplayServer();
