#pragma once

// The small services the subsystems share, one header each.
#include "startup/BusyState.h"
#include "startup/FileServices.h"
#include "startup/GlobalFlags.h"
#include "startup/ListFiles.h"
#include "startup/RunProgramAndWait.h"
#include "startup/SizeClamps.h"
#include "startup/WaitSeconds.h"
