#pragma once

#include <QString>

#include <chrono>

// Registers a control library of the game: checks from the file alone that it
// is a shared library for this machine built for this player (it exports the
// mark of platform/automation/ControlLibrary.h and a "DllRegisterServer"
// entry), then loads it, runs that entry on a worker thread and waits for it
// at most 10 seconds. True when the entry ran to its end in time. A missing
// file, anything but a regular file, a file that is not a library for this
// machine, a library without the mark or the entry and a registration that
// takes too long all give False, quietly; nothing of a refused file runs.
bool RegisterComponentFile(const QString &sFile);

// The same with another time limit.
bool RegisterComponentFile(const QString &sFile, std::chrono::milliseconds timeLimit);

// Registers every "*.ocx" of the game's RADuzi folder, in listing order, that
// is a regular file inside that folder: a symbolic link that leads out of the
// folder, a folder or a device is skipped, quietly.
void RegisterGameControlLibraries();
