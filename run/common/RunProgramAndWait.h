#pragma once

#include <QString>

// Starts the program of a command line and waits for it to end, processing
// window messages every 100 ms. A failure to start it is reported in a box
// (the standard error box with bDetailedError, a short one without) unless
// bQuiet; the call always returns.
void RunProgramAndWait(const QString &sCommand, bool bDetailedError, bool bQuiet);
