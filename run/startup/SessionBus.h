#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Whether a desktop session bus can be reached: the environment names one
// (or names the accessibility bus directly), the user's bus socket is there,
// or a dbus-launch is found, in launcherFolders or on the PATH, that could
// find or start one for the display.
bool SessionBusReachable(const QProcessEnvironment &environment, const QStringList &launcherFolders);

// The toolkit's one look for the session bus, made now: its accessibility
// bridge asks for the bus once, as the first window is built, and keeps what
// it found. When no bus can be reached, the look fails at once instead of
// forking a launcher that is not there, which cost the start-up more than
// anything else; with a bus, the bridge connects as always. The program's
// environment is left as it was, for the programs a game starts. Call right
// after the application object is made.
void LookUpSessionBus();
