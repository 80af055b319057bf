#include "common/MemoryAllocator.h"
#include "common/PlayerApplication.h"
#include "forms/PictureObject.h"
#include "game/GameWindowHandover.h"
#include "media/MediaControls.h"
#include "startup/SessionBus.h"
#include "startup/frmWelcome.h"

#include <QApplication>
#include <QTimer>

// The program starts by loading its welcome window, whose load performs the
// whole start-up. No command-line argument is read.
int main(int argc, char *argv[]) {
    TuneMemoryAllocator();
    PlayerApplication app(argc, argv);
    LookUpSessionBus();
    // The program ends when the welcome window unloads, not when its last
    // window closes: the welcome window hides while the game window shows.
    QApplication::setQuitOnLastWindowClosed(false);
    // The media controls are the player's own components: scripts create them
    // by their programmatic identifiers like any registered control.
    media::registerMediaControls();
    // LoadPicture in scripts reads picture files into picture objects.
    forms::installPictureLoader();
    InstallGameWindowHandover();
    auto *welcome = new frmWelcome;
    welcome->Form_Load();
    if (welcome->Unloaded()) return 0;
    // For automated checks: a picture of the shown welcome window is written
    // to the file this variable names.
    const QString screenshot = qEnvironmentVariable("PLAYER_SCREENSHOT_FILE");
    if (!screenshot.isEmpty() && welcome->isVisible())
        QTimer::singleShot(0, welcome, [welcome, screenshot] { welcome->grab().save(screenshot); });
    const int result = app.exec();
    delete welcome;
    return result;
}
