#pragma once

// The small services the subsystems share, one header each.
#include "common/BusyState.h"
#include "common/FileServices.h"
#include "common/GameState.h"
#include "common/ListFiles.h"
#include "common/RunProgramAndWait.h"
#include "common/SizeClamps.h"
#include "common/WaitSeconds.h"
