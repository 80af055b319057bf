#pragma once

#include <QString>

// The folder of the running program file, symbolic links followed (for `run`,
// the game folder), as the system records it: known before the application
// object exists and whatever folder the player was started from. Empty when
// the system does not say.
QString RunningProgramFolder();
