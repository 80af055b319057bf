// The new-game reset and the start of a new game.
#include "game/Game.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/LeadingNumber.h"
#include "common/SettingsFiles.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/ChannelPlayers.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "engine/FrameOpening.h"
#include "engine/FrameTimer.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "inventory/Inventory.h"
#include "menus/GameMenus.h"
#include "plugins/GamePlugins.h"
#include "presentation/FrameTransitions.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/ProjectProcedures.h"
#include "scripting/ScriptControlArrays.h"
#include "scripting/ScriptHost.h"
#include "timers/ScriptTimers.h"
#include "vbscript/ScriptControl.h"
#include "window/WindowCanvas.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The project's script time-out in milliseconds, or 0 to keep the engine's.
// Computed in 32 bits: 33 seconds and more are valid time-outs.
int ScriptTimeOutMilliseconds(const QString &projectOptionsFile) {
    const double seconds = automation::roundHalfEven(LeadingNumber(
        INIReadString(projectOptionsFile, QStringLiteral("General"), QStringLiteral("ScriptTimeOut"))));
    const double milliseconds = seconds * 1000;
    if (milliseconds < INT32_MIN || milliseconds > INT32_MAX)
        throw automation::VbError(automation::errc::kOverflow);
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
    // Whatever the previous game was waiting for ends there.
    ++NewGameGeneration;
    try {
        // Nothing of the previous game may fire into the new one.
        frameTimer_->Stop();
        TimerRipplingWater->setEnabled(false);
        ResetTimedEvents();
        scriptTimers_->Reset();
        dialogues_->CloseDialogue();
        RemoveAllFromLast(Variables());
        RemoveAllFromLast(VariablesVariant());
        ResetComponents();
        RemoveAllFromLast(Disappear());
        inventory_->UnloadItems();
        FramesHistory().Clear();
        PaintBlack();
        // What scripts of the previous game asked for ends with it.
        LoadGameResolutionIndex = 0;
        frameOpening_->ControlReferencesMode = ControlReferences::Undecided;
        RightClickWasDisabledViaVBScript = false;
        // A video wait still running ends.
        StopOneTimeVideoPlayer();
        StopMovie = true;
        UserClicked = true;
        rippling_->ResetForNewGame();
        EverythingStopped = false;
        if (QScreen *screen = QGuiApplication::primaryScreen()) WorkAreaRect = screen->availableGeometry();
        if (!bDoNotChangeWindowStyle) CenterWindowAndPictureBox();
        // The click catcher covers the whole game area.
        const int t = forms::TwipsPerPixel();
        forms::placeTwips(BackImage, 0, 0, ProjectInformation.ProjectWidth * t,
                          ProjectInformation.ProjectHeight * t);
        messageStrip_->Reset();
        ResetDefaultPointer();
        inventory_->PlaceBar();
        menus_->FillFrameList();
        // The plug-ins come before the variables, which take in the plug-ins'
        // own.
        plugins_->LoadPlugins();
        LoadVariables();
        ProjectProcedures = LoadProcedures();
        scriptHost_->ForgetRefusedNames();
        scriptControlArrays_->UnloadAll();
        // The event engine holds the plug-in and project procedures for the
        // components' events until the next reset.
        AddCodeToScriptControl(*ScriptControl2, QString());
        BuildAllEventsList();
        transitions_->ReadTransitionsSwitch();
        menus_->SyncCheckMarks();
        soundPlayers_->StopAllChannels();
        ApplyProjectScriptTimeOut();
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to initialize the program. ") + ErrorDescription(error));
    }
}

void Game::PaintBlack() {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // A new back colour erases what scripts drew on the window, as on a form.
    canvas_->Surface().setBackColor(Qt::black);
    PictureBox->setBackColor(Qt::black);
}

void Game::ApplyProjectScriptTimeOut() {
    // The event engine keeps its own; the first frame may switch both off.
    const QString projectOptionsFile = ProjectFolders.ConfigFolder + QStringLiteral("More");
    try {
        if (const int timeout = ScriptTimeOutMilliseconds(projectOptionsFile); timeout != 0)
            ScriptControl->setTimeout(timeout);
    } catch (const std::exception &error) {
        // A value no engine takes costs the game its own time-out, nothing
        // more; the box names the file and the key to mend.
        ShowFileErrorBox(QStringLiteral(" The value \"ScriptTimeOut\" of section \"General\" is not a usable "
                                        "script time-out; scripts keep the time-out they had."),
                         projectOptionsFile, error);
    }
}

void Game::StartNewGame() {
    GameHandlerScope running(*this);
    // The game-start script already sees the start frame's name.
    CurrentFrameName = ProjectInformation.StartFrameName;
    ExecuteOnLoadVBScript();
    OpenFrame(CurrentFrameName, false, 0, 0);
}
