// What the menu commands do: quit after asking, the load and save windows,
// the options' switches and the full-screen toggle, and the debug commands
// (go to any frame, the variables view, run typed script code, the code
// interception mark, and procedure editing, which the player does not offer).
#include "menus/GameMenus.h"

#include "common/ErrorBox.h"
#include "common/UserSettings.h"
#include "game/Game.h"
#include "forms/MessageBox.h"
#include "menus/VariablesStatus.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include <QAction>

namespace {

const QString kLastCodeSetting = QStringLiteral("ExecuteVBScriptCode");

} // namespace

void GameMenus::mnuExit_Click() {
    if (forms::MsgBox(UiStrings[UiText::kReallyQuit], forms::vbYesNo + forms::vbQuestion,
                      ProjectInformation.ProjectTitle, &game_) == forms::vbYes)
        game_.StartUnloading();
}

void GameMenus::mnuOptions_Click() {
    // In full screen the next press on a hotspot only closes the menu.
    if (!ProjectInformation.WindowedMode) game_.MenuOpened = true;
    SyncCheckMarks();
}

void GameMenus::mnuDebug_Click() {
    mnuOptions_Click();
}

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
    game_.ToggleFullScreen();
}

void GameMenus::mnuLoadGame_Click() {
    game_.ShowLoadGameWindow(false);
}

void GameMenus::mnuSaveGame_Click() {
    game_.ShowSaveGameWindow();
}

void GameMenus::mnuCancel_Click() {
    HideMenus();
}

void GameMenus::mnuFrameName_Click(int Index) {
    const auto item = mnuFrameName.find(Index);
    if (item == mnuFrameName.end()) return;
    game_.OpenFrame(item->second->data().toString(), false, 0, 0);
}

void GameMenus::mnuViewVariables_Click() {
    ShowVariablesStatus(game_.Variables(), game_.VariablesVariant(), &game_);
}

void GameMenus::mnuEditProcedures_Click() {
    forms::MsgBox(QStringLiteral("This command is not available in the compiled version of the project."),
                  forms::vbInformation, QStringLiteral("Not Available"), &game_);
}

void GameMenus::mnuExecuteVBScript_Click() {
    QString code;
    try {
        code = forms::InputBox(
            QStringLiteral(
                "Enter the VBScript code that you want to execute and then click OK.\r\n\r\nFor example, "
                "to retrieve the value of a variable, use the following code:\r\n\r\n                "
                "MsgBox VARIABLE_NAME\r\n\r\n"),
            QStringLiteral("Execute VBScript Code (for advanced users)"), GetUserSetting(kLastCodeSetting),
            &game_);
        if (code.isEmpty()) return;
        game_.ExecuteVBScriptAndConsequences(code, true);
        SaveUserSetting(kLastCodeSetting, code);
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Unable to execute the following VBScript code:\r\n\r\n") + code +
                          QStringLiteral("\r\n\r\n") + ErrorDescription(error),
                      forms::vbCritical, QStringLiteral("Error Executing VBScript Code"), &game_);
    }
}
