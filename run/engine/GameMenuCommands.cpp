// Menu commands of the game window that its own lifetime needs, and those
// that open the load and save windows.
#include "engine/Game.h"

#include "common/ErrorBox.h"
#include "common/UserSettings.h"
#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

void Game::mnuExit_Click() {
    if (forms::MsgBox(UiStrings[10], forms::vbYesNo + forms::vbQuestion, ProjectInformation.ProjectTitle,
                      this) == forms::vbYes)
        StartUnloading();
}

void Game::mnuLoadGame_Click() {
    ShowLoadGameWindow(false);
}

void Game::mnuSaveGame_Click() {
    ShowSaveGameWindow();
}

void Game::mnuExecuteVBScript_Click() {
    const QString setting = QStringLiteral("ExecuteVBScriptCode");
    QString code;
    try {
        code = forms::InputBox(
            QStringLiteral(
                "Enter the VBScript code that you want to execute and then click OK.\r\n\r\nFor example, "
                "to retrieve the value of a variable, use the following code:\r\n\r\n                "
                "MsgBox VARIABLE_NAME\r\n\r\n"),
            QStringLiteral("Execute VBScript Code (for advanced users)"), GetUserSetting(setting), this);
        if (code.isEmpty()) return;
        ExecuteVBScriptAndConsequences(code, true);
        SaveUserSetting(setting, code);
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Unable to execute the following VBScript code:\r\n\r\n") + code +
                          QStringLiteral("\r\n\r\n") + ErrorDescription(error),
                      forms::vbCritical, QStringLiteral("Error Executing VBScript Code"), this);
    }
}
