/*
 * Runs script text in the engine and then acts on what the script asked for. ExecuteVBScript calls
 * Prepare, which resets the engine and loads it with the Action object, the wrapped text and the
 * named objects, and then runs the wrapper. Scripts leave their wishes in requests_, which is
 * reset before a run and read by ExecuteConsequences after it. Errors surface as exceptions, end
 * in ReportScriptError and may halt the game through window_, so later steps look at
 * EverythingStopped.
 */
#include "scripting/ScriptHost.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/StopRoutines.h"
#include "core/FrameNavigator.h"
#include "core/FramesHistory.h"
#include "core/GameWindowState.h"
#include "core/ScriptRequests.h"
#include "forms/MessageBox.h"
#include "menus/GameMenus.h"
#include "plugins/GamePlugins.h"
#include "project/ProjectInformation.h"
#include "savegames/SavedGames.h"
#include "scripting/WrappedScript.h"
#include "timers/TimedEvents.h"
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

// Shared by Prepare and AddNamedObjects, so a refused object shows the same wording as a failed
// load; a failing Run uses kRunFailed and has no note.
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

ScriptHost::ScriptHost(Links &links, GameWindowState &window,
                       const automation::Ref<vbscript::ScriptControl> &engine, automation::Object &action,
                       ScriptRequests &requests, FrameNavigator &navigator, FramesHistoryList &history,
                       GameMenus &menus, GamePlugins &plugins, SavedGames &savedGames,
                       TimedEvents &timedEvents)
    : links_(links), window_(window), engine_(engine), action_(action), requests_(requests),
      navigator_(navigator), history_(history), menus_(menus), plugins_(plugins), savedGames_(savedGames),
      timedEvents_(timedEvents) {}

void ScriptHost::ReportScriptError(const QStringList &parts) {
    if (ShowScriptErrorBox(parts)) HaltGame(window_);
}

bool ScriptHost::ExecuteVBScript(const QString &sText, bool bResetLastClickPosition) {
    if (window_.EverythingStopped || IsBlankScript(sText)) return false;
    // Declared outside the try, so the scope also covers the error box shown in the catch block
    // and ends on every return path.
    HandlerScope running(window_.RunningHandlers);
    vbscript::ScriptControl &engine = *engine_;
    try {
        if (bResetLastClickPosition) links_.ResetLastClickPosition();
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

// The result is dropped because Prepare has already shown its own box. The code is loaded but the
// wrapper is not run.
void ScriptHost::AddCodeToScriptControl(vbscript::ScriptControl &engine, const QString &sStartupCode) {
    Prepare(engine, sStartupCode);
}

// Loads an engine in a fixed order: reset, Action, code, named objects. Reset has a try block of
// its own so that its failure can be told apart as EngineBusy, the case in which the engine's
// previous content must not be run.
ScriptHost::Preparation ScriptHost::Prepare(vbscript::ScriptControl &engine, const QString &sStartupCode) {
    try {
        engine.Reset();
    } catch (const std::exception &error) {
        ReportScriptError({kEngineBusy, ErrorDescription(error), kContinueOrCancel});
        return Preparation::EngineBusy;
    }
    try {
        engine.AddObject(QStringLiteral("Action"), automation::ObjectRef(&action_), true);
        const QString wrapped =
            WrappedScriptText(sStartupCode, plugins_.ProceduresCodes(), window_.ProjectProcedures);
        menus_.ReportCodeInterception();
        // The test reads the whole wrapped text, so a call in a plug-in or project procedure
        // refuses the script just as one in the script itself does.
        if (IsCreateObjectRefused(wrapped)) {
            ShowCreateObjectRefusal();
            // The empty wrapper stands in for the refused code, so the Run that follows in
            // ExecuteVBScript has something harmless to call.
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
    for (const ScriptNamedObject &row : links_.NamedObjects()) {
        // Names are compared in lower case because VBScript ignores case: once "Score" is refused,
        // "score" is skipped too.
        if (!refusedNames_.isEmpty() && refusedNames_.contains(row.name.toLower())) continue;
        try {
            engine.AddObject(row.name, row.object, row.membersGlobal);
        } catch (const std::exception &error) {
            // A variable named like another variable or a named object costs
            // only itself: one box now, left out quietly from then on.
            refusedNames_.insert(row.name.toLower());
            ReportScriptError(PreparationErrorParts(error));
            // The box may just have halted the game; going on could show one more box for each
            // further refused name.
            if (window_.EverythingStopped) return;
        }
    }
}

void ScriptHost::ExecuteOnLoadVBScript() {
    QString startText;
    // The line break after each piece keeps the last statement of one plug-in from running into
    // the first of the next.
    for (const QString &code : plugins_.GameStartCodes())
        if (!code.isEmpty()) startText += code + QStringLiteral("\r\n");
    // Comes before the early return, so old requests are cleared even when there is no start
    // script to run.
    requests_.ResetModule();
    const bool projectScript =
        ProjectInformation.UseGameStartScript && !ProjectInformation.GameStartScript.isEmpty();
    if (startText.isEmpty() && !projectScript) return;
    // Appended last, so the project's script runs after the plug-ins' code, within the same
    // wrapper.
    if (ProjectInformation.UseGameStartScript) startText += ProjectInformation.GameStartScript;
    ExecuteVBScript(startText, true);
}

bool ScriptHost::ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition) {
    requests_.ResetModule();
    // Remembered before the run to notice a change of game. If it was 4 and a new game makes it 5
    // while the script waits, the requests are skipped, though the result is still false because
    // nothing failed.
    const unsigned generation = window_.NewGameGeneration;
    // A blank text also gives false, so the consequences still follow: hotspots are refreshed and,
    // with no frame requested, the timed events start.
    if (ExecuteVBScript(sText, bResetLastClickPosition)) return true;
    // A game reset or loaded while the script waited is not the game that
    // asked: its requests end with the old one.
    if (window_.NewGameGeneration == generation) ExecuteConsequences();
    return false;
}

void ScriptHost::ExecuteConsequences() {
    // Quitting ends the work here, so no window opens over a game that is unloading. Otherwise the
    // frame change comes first, and loading wins when both windows were requested.
    if (!ExecuteFrameConsequences()) return;
    if (requests_.bPopupLoadGame)
        savedGames_.ShowLoadGameWindow(false);
    else if (requests_.bPopupSaveGame)
        savedGames_.ShowSaveGameWindow();
}

bool ScriptHost::ExecuteFrameConsequences() {
    links_.ShowOrNotShowAreas();
    if (requests_.bStopGame) {
        navigator_.StartUnloading();
        return false;
    }
    // The phrase is matched in any letter case and replaced by the frame the history steps back
    // to. If that is empty, the next test takes the branch that starts the timed events.
    if (requests_.sFrameToLoad.toLower() == QLatin1String("last visited frame"))
        requests_.sFrameToLoad = history_.StepBack();
    if (!requests_.sFrameToLoad.isEmpty()) {
        // A duration of 0 asks for no transition, whatever the transition number says.
        navigator_.OpenFrameWith(requests_.sFrameToLoad, requests_.dTransitionDuration != 0,
                                 requests_.iTransitionNumber, requests_.dTransitionDuration);
    } else {
        timedEvents_.StartTimedEvents();
    }
    return true;
}
