#include "common/PlayerApplication.h"

#include "common/SystemQtPlugins.h"

namespace {

const char *const kGlibLoopOff = "QT_NO_GLIB";
// Process-wide: set while the application object is built, before any window.
bool requestedHere = false;

// Settles what the toolkit reads while the object is built, so this runs as
// `argc` is handed over: where its plug-ins come from, and its own loop
// unless the environment already says which loop to use.
int &PreparingQt(int &argc) {
    KeepQtPluginsToTheSystem();
    requestedHere = !qEnvironmentVariableIsSet(kGlibLoopOff);
    if (requestedHere) qputenv(kGlibLoopOff, "1");
    return argc;
}

} // namespace

PlayerApplication::PlayerApplication(int &argc, char **argv) : QApplication(PreparingQt(argc), argv) {
    if (requestedHere) qunsetenv(kGlibLoopOff);
}
