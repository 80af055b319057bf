// What the menu commands do: quit after asking, the load and save windows,
// the options' switches and the full-screen toggle, and the debug commands
// (go to any frame, the variables view, run typed script code, the code
// interception mark, and procedure editing, which the player does not offer).
#include "menus/GameMenus.h"

#include "common/ErrorBox.h"
#include "common/UserSettings.h"
#include "core/FrameNavigator.h"
#include "core/GameVariables.h"
#include "core/GameWindowState.h"
#include "core/ScriptRunner.h"
#include "forms/MessageBox.h"
#include "menus/VariablesStatus.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "window/WindowModes.h"

#include <QAction>

namespace {

// The key links two steps of mnuExecuteVBScript_Click: the prompt is prefilled from this setting,
// and the code is written back to it after a run. Both must use the same key, or the prompt no
// longer offers the earlier code.
const QString kLastCodeSetting = QStringLiteral("ExecuteVBScriptCode");

} // namespace

// Unloading starts only on an answer of Yes; any other answer leaves the game as it was.
void GameMenus::mnuExit_Click() {
    if (forms::MsgBox(UiStrings[UiText::kReallyQuit], forms::vbYesNo + forms::vbQuestion,
                      ProjectInformation.ProjectTitle, &services_.gameWindow) == forms::vbYes)
        services_.frames.StartUnloading();
}

void GameMenus::mnuOptions_Click() {
    // In full screen the next press on a hotspot only closes the menu.
    if (!ProjectInformation.WindowedMode) services_.state.MenuOpened = true;
    // The marks are refreshed in both window modes each time the menu opens, because a switch may
    // have changed by another route since they were last drawn.
    SyncCheckMarks();
}

// Opening the Debug menu needs the same two steps as Options: the full-screen mark in the shared
// state and fresh check marks, here for the interception item.
void GameMenus::mnuDebug_Click() {
    mnuOptions_Click();
}

// The bar's action serves as the key to the item, so a click in the popup, which is passed on to
// this handler, flips the same switch once.
void GameMenus::mnuDisableTransitions_Click() {
    FlipCheckMark(mnuDisableTransitions);
}

void GameMenus::mnuDisableEffects_Click() {
    FlipCheckMark(mnuDisableEffects);
}

void GameMenus::mnuInterceptCode_Click() {
    FlipCheckMark(mnuInterceptCode);
}

void GameMenus::mnuToggleFullScreen_Click() {
    services_.windowModes.ToggleFullScreen();
}

void GameMenus::mnuLoadGame_Click() {
    services_.links.ShowLoadGameWindow(false);
}

void GameMenus::mnuSaveGame_Click() {
    services_.links.ShowSaveGameWindow();
}

void GameMenus::mnuCancel_Click() {
    HideMenus();
}

// The index is looked up in the bar's map, which serves the popup's items too. An index without an
// item is ignored. The frame name comes from the action's data, not its caption, where "&" has a
// meaning of its own.
void GameMenus::mnuFrameName_Click(int Index) {
    const auto item = mnuFrameName.find(Index);
    if (item == mnuFrameName.end()) return;
    services_.frames.OpenFrame(item->second->data().toString(), false, 0, 0);
}

void GameMenus::mnuViewVariables_Click() {
    ShowVariablesStatus(services_.variables.Variables(), services_.variables.VariablesVariant(),
                        &services_.gameWindow);
}

void GameMenus::mnuEditProcedures_Click() {
    forms::MsgBox(QStringLiteral("This command is not available in the compiled version of the project."),
                  forms::vbInformation, QStringLiteral("Not Available"), &services_.gameWindow);
}

void GameMenus::mnuExecuteVBScript_Click() {
    // Declared outside the try block so that the error box can quote the code; it is still empty
    // there if the prompt itself threw.
    QString code;
    try {
        code = forms::InputBox(
            QStringLiteral(
                "Enter the VBScript code that you want to execute and then click OK.\r\n\r\nFor example, "
                "to retrieve the value of a variable, use the following code:\r\n\r\n                "
                "MsgBox VARIABLE_NAME\r\n\r\n"),
            QStringLiteral("Execute VBScript Code (for advanced users)"), GetUserSetting(kLastCodeSetting),
            &services_.gameWindow);
        // An empty entry runs nothing and leaves the remembered code untouched.
        if (code.isEmpty()) return;
        services_.scripts.ExecuteVBScriptAndConsequences(code, true);
        // Saving comes after the run, so code that throws is not remembered and the next prompt
        // offers the earlier entry again.
        SaveUserSetting(kLastCodeSetting, code);
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Unable to execute the following VBScript code:\r\n\r\n") + code +
                          QStringLiteral("\r\n\r\n") + ErrorDescription(error),
                      forms::vbCritical, QStringLiteral("Error Executing VBScript Code"),
                      &services_.gameWindow);
    }
}
