#pragma once

#include <QString>

#include <chrono>

// Registers a control library of the game: loads the shared library sFile,
// runs its "DllRegisterServer" entry on a worker thread and waits for it at
// most 10 seconds. True when the entry ran to its end in time. A missing
// file, a file that is not a library for this machine, a library without the
// entry and a registration that takes too long all give False, quietly.
bool RegisterComponentFile(const QString &sFile);

// The same with another time limit.
bool RegisterComponentFile(const QString &sFile, std::chrono::milliseconds timeLimit);
