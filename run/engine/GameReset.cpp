// The new-game reset and the start of a new game.
#include "engine/Game.h"

#include "automation/VbError.h"
#include "engine/ChannelPlayers.h"
#include "engine/GameGlobals.h"
#include "engine/MessageStrip.h"
#include "automation/Variant.h"
#include "common/LeadingNumber.h"
#include "forms/Colors.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "common/ErrorBox.h"
#include "project/FrameDescriptions.h"
#include "common/GlobalFlags.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/ProjectProcedures.h"
#include "common/SettingsFiles.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "vbscript/ScriptControl.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The project's script time-out in milliseconds, or 0 to keep the engine's.
// Computed in 32 bits: 33 seconds and more are valid time-outs.
int ScriptTimeOutMilliseconds() {
    const double seconds = automation::roundHalfEven(
        LeadingNumber(INIReadString(ProjectFolders.ConfigFolder + QStringLiteral("More"),
                                    QStringLiteral("General"), QStringLiteral("ScriptTimeOut"))));
    const double milliseconds = seconds * 1000;
    if (milliseconds < INT32_MIN || milliseconds > INT32_MAX)
        throw automation::VbError(automation::errc::Overflow);
    return static_cast<int>(milliseconds);
}

template <typename Collection>
void RemoveAllFromLast(Collection &collection) {
    for (int n = collection.Count(); n >= 1; --n)
        collection.Remove(n);
}

} // namespace

void Game::ResetAll(bool bDoNotChangeWindowStyle) {
    GameHandlerScope running(*this);
    // Whatever the old game was waiting for ends there.
    ++NewGameGeneration;
    try {
        // 1
        Timer1->setEnabled(false);
        Timer1->setInterval(0);
        TimerRipplingWater->setEnabled(false);
        // 2, 3: the timed events and the dialogue come with their features.
        // 4
        RemoveAllFromLast(Variables());
        RemoveAllFromLast(VariablesVariant());
        // 5: the run-time components come with their feature.
        // 6
        RemoveAllFromLast(Disappear());
        // 7 (unloading the inventory items comes with the inventory)
        ObjectsCount = 0;
        // 8
        FramesHistory.Clear();
        // 9
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        PictureBox->setBackColor(Qt::black);
        // 10
        LoadGameResolutionIndex = 0;
        ControlReferencesMode = 0;
        RightClickWasDisabledViaVBScript = false;
        // 11 (stopping the one-time video comes with that video)
        StopMovie = true;
        UserClicked = true;
        // 12: the rippling-water surface comes with that effect.
        // 13
        EverythingStopped = false;
        // 14
        if (QScreen *screen = QGuiApplication::primaryScreen()) WorkAreaRect = screen->availableGeometry();
        // 15
        if (!bDoNotChangeWindowStyle) CenterWindowAndPictureBox();
        // 16
        const int t = forms::TwipsPerPixel();
        forms::placeTwips(BackImage, 0, 0, ProjectInformation.ProjectWidth * t,
                          ProjectInformation.ProjectHeight * t);
        // 17
        messageStrip().Reset();
        // 18 to 23: the default pointer, the inventory bar,
        // the debug frame menus and the plug-ins come with their features.
        // 24
        LoadVariables();
        // 25
        ProjectProcedures = LoadProcedures();
        // 26 to 29: the event engine's code, the events list and the menu check
        // marks come with the script host, the components and the menus.
        // 30
        StopAllChannels();
        // 31
        if (const int timeout = ScriptTimeOutMilliseconds(); timeout != 0) ScriptControl->setTimeout(timeout);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to initialize the program. ") + ErrorDescription(error));
    }
}

void Game::StartNewGame() {
    GameHandlerScope running(*this);
    CurrentFrameName = ProjectInformation.StartFrameName;
    // 2: the game-start script comes with the script host.
    OpenFrame(CurrentFrameName, false, 0, 0);
}

void Game::CenterWindowAndPictureBox() {
    const int t = forms::TwipsPerPixel();
    const int canvasWidth = ProjectInformation.ProjectWidth * t;
    const int canvasHeight = ProjectInformation.ProjectHeight * t;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(canvasWidth / t, canvasHeight / t);
    // The menus and the caption switch come with the menus and window modes.
    if (ProjectInformation.WindowedMode) {
        setWindowState(Qt::WindowNoState);
        setWindowTitle(QStringLiteral(" ") + ProjectInformation.ProjectTitle);
        resize(forms::twipsToPixels(canvasWidth), forms::twipsToPixels(canvasHeight));
        move(screenSize.width() / 2 - width() / 2, screenSize.height() / 2 - height() / 2);
        forms::placeTwips(PictureBox, forms::widthTwips(this) / 2 - canvasWidth / 2,
                          std::max(0, forms::heightTwips(this) / 2 - canvasHeight / 2), canvasWidth,
                          canvasHeight);
    } else {
        setWindowTitle(ProjectInformation.ProjectTitle);
        setWindowState(Qt::WindowFullScreen);
        resize(screenSize);
        const int screenWidth = screenSize.width() * t;
        const int screenHeight = screenSize.height() * t;
        forms::placeTwips(PictureBox, screenWidth / 2 - canvasWidth / 2,
                          std::max(0, screenHeight / 2 - canvasHeight / 2), canvasWidth, canvasHeight);
    }
}
