#include "common/PlayerApplication.h"

namespace {

const char *const kGlibLoopOff = "QT_NO_GLIB";
// Process-wide: set while the application object is built, before any window.
bool requestedHere = false;

// Asks for Qt's own loop unless the environment already says which loop to
// use. The toolkit reads the request while the object is built, so this runs
// as `argc` is handed over.
int &RequestingQtEventLoop(int &argc) {
    requestedHere = !qEnvironmentVariableIsSet(kGlibLoopOff);
    if (requestedHere) qputenv(kGlibLoopOff, "1");
    return argc;
}

} // namespace

PlayerApplication::PlayerApplication(int &argc, char **argv)
    : QApplication(RequestingQtEventLoop(argc), argv) {
    if (requestedHere) qunsetenv(kGlibLoopOff);
}
