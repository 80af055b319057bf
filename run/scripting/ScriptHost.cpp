#include "scripting/ScriptHost.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GlobalFlags.h"
#include "common/StopRoutines.h"
#include "engine/FrameOpening.h"
#include "core/FramesHistory.h"
#include "game/Game.h"
#include "forms/MessageBox.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "scripting/ScriptNamedObjects.h"
#include "scripting/VBScriptActionModule.h"
#include "scripting/WrappedScript.h"
#include "vbscript/ScriptControl.h"

namespace {

const QString kContinueOrCancel =
    QStringLiteral("Please click OK to continue or Cancel to stop the application.");
const QString kRunFailed =
    QStringLiteral("Error executing script. The Scripting Engine returned the following error message:");
const QString kEngineBusy = QStringLiteral(
    "Error executing script. Make sure that you are not trying to execute a script while another "
    "script is being executed. The Scripting Engine returned the following error message:");
const QString kInvalidCharacterNote = QStringLiteral(
    "(Note: if the error above is 'invalid character', make sure that you are using only ASCII "
    "characters and that your system is not set to use any special characters such as Chinese)");

QStringList PreparationErrorParts(const std::exception &error) {
    return {QStringLiteral("Error executing script."),
            QStringLiteral("The Scripting Engine returned the following error message:"),
            ErrorDescription(error), kInvalidCharacterNote, kContinueOrCancel};
}

void ShowCreateObjectRefusal() {
    forms::MsgBox(
        QStringLiteral("WARNING! The VBScript code makes calls to the \"CreateObject\" function, which "
                       "for security reasons is not allowed.\r\n\r\nPlease remove the calls to that "
                       "function and try again."),
        forms::vbOKOnly + forms::vbCritical, QStringLiteral("VBScript Execution Aborted"));
}

} // namespace

ScriptHost::ScriptHost(Game &game) : game_(game) {}

void ScriptHost::ReportScriptError(const QStringList &parts) {
    if (ShowScriptErrorBox(parts)) HaltGame();
}

bool ScriptHost::ExecuteVBScript(const QString &sText, bool bResetLastClickPosition) {
    if (EverythingStopped || IsBlankScript(sText)) return false;
    GameHandlerScope running(game_);
    vbscript::ScriptControl &engine = *game_.ScriptControl;
    try {
        if (bResetLastClickPosition) game_.SaveClickPos(0, 0);
        // A busy engine still holds the running script's wrapper: running it
        // again would repeat that script and lose this one.
        if (Prepare(engine, sText) == Preparation::EngineBusy) return true;
        engine.Run(QLatin1String(kWrapperName));
        return false;
    } catch (const std::exception &error) {
        ReportScriptError({kRunFailed, ErrorDescription(error), kContinueOrCancel});
        return true;
    }
}

void ScriptHost::AddCodeToScriptControl(vbscript::ScriptControl &engine, const QString &sStartupCode) {
    Prepare(engine, sStartupCode);
}

ScriptHost::Preparation ScriptHost::Prepare(vbscript::ScriptControl &engine, const QString &sStartupCode) {
    try {
        engine.Reset();
    } catch (const std::exception &error) {
        ReportScriptError({kEngineBusy, ErrorDescription(error), kContinueOrCancel});
        return Preparation::EngineBusy;
    }
    try {
        engine.AddObject(QStringLiteral("Action"), automation::ObjectRef(&game_.VBScriptAction), true);
        const QString wrapped = WrappedScriptText(sStartupCode, game_.PluginCodeTexts(PluginCode::Procedures),
                                                  game_.ProjectProcedures);
        game_.menus().ReportCodeInterception();
        if (IsCreateObjectRefused(wrapped)) {
            ShowCreateObjectRefusal();
            engine.AddCode(EmptyWrapperText());
        } else {
            engine.AddCode(wrapped);
        }
        AddNamedObjects(engine);
        return Preparation::Ready;
    } catch (const std::exception &error) {
        ReportScriptError(PreparationErrorParts(error));
        return Preparation::Failed;
    }
}

void ScriptHost::AddNamedObjects(vbscript::ScriptControl &engine) {
    for (const ScriptNamedObject &row :
         ScriptNamedObjects(game_, game_.frameOpening().ControlReferencesMode)) {
        const QString key = row.name.toLower();
        if (refusedNames_.contains(key)) continue;
        try {
            engine.AddObject(row.name, row.object, row.membersGlobal);
        } catch (const std::exception &error) {
            // A variable named like another variable or a named object costs
            // only itself: one box now, left out quietly from then on.
            refusedNames_.insert(key);
            ReportScriptError(PreparationErrorParts(error));
            if (EverythingStopped) return;
        }
    }
}

void ScriptHost::ExecuteOnLoadVBScript() {
    QString startText;
    for (const QString &code : game_.PluginCodeTexts(PluginCode::GameStart))
        if (!code.isEmpty()) startText += code + QStringLiteral("\r\n");
    game_.VBScriptAction.ResetModule();
    const bool projectScript =
        ProjectInformation.UseGameStartScript && !ProjectInformation.GameStartScript.isEmpty();
    if (startText.isEmpty() && !projectScript) return;
    if (ProjectInformation.UseGameStartScript) startText += ProjectInformation.GameStartScript;
    ExecuteVBScript(startText, true);
}

bool ScriptHost::ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition) {
    game_.VBScriptAction.ResetModule();
    const unsigned generation = NewGameGeneration;
    if (ExecuteVBScript(sText, bResetLastClickPosition)) return true;
    // A game reset or loaded while the script waited is not the game that
    // asked: its requests end with the old one.
    if (NewGameGeneration == generation) ExecuteConsequences();
    return false;
}

void ScriptHost::ExecuteConsequences() {
    if (!ExecuteFrameConsequences()) return;
    VBScriptActionModule &requests = game_.VBScriptAction;
    if (requests.bPopupLoadGame)
        game_.ShowLoadGameWindow(false);
    else if (requests.bPopupSaveGame)
        game_.ShowSaveGameWindow();
}

bool ScriptHost::ExecuteFrameConsequences() {
    VBScriptActionModule &requests = game_.VBScriptAction;
    game_.ShowOrNotShowAreas();
    if (requests.bStopGame) {
        game_.StartUnloading();
        return false;
    }
    if (requests.sFrameToLoad.toLower() == QLatin1String("last visited frame")) {
        FramesHistoryList &history = game_.FramesHistory();
        const int n = history.ListCount();
        if (n < 2) {
            requests.sFrameToLoad.clear();
        } else {
            history.RemoveItem(n - 1);
            requests.sFrameToLoad = history.List(n - 2);
        }
    }
    if (!requests.sFrameToLoad.isEmpty()) {
        if (requests.dTransitionDuration != 0) {
            game_.TransitionStep1(requests.iTransitionNumber);
            game_.OpenFrame(requests.sFrameToLoad, true, requests.iTransitionNumber,
                            requests.dTransitionDuration);
        } else {
            game_.OpenFrame(requests.sFrameToLoad, false, 0, 0);
        }
    } else {
        game_.StartTimedEvents();
    }
    return true;
}
