#include "common/DisplayMessage.h"

#include "common/ErrorBox.h"
#include "game/Game.h"
#include "core/MessageStrip.h"
#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"

void DisplayMessage(const QString &sText, bool bInGame, bool bNoAutoHide) {
    if (!bInGame) {
        forms::MsgBox(sText, forms::vbOKOnly + forms::vbInformation, ProjectInformation.ProjectTitle);
        return;
    }
    Game &game = Game::instance();
    if (sText.toLower() == QLatin1String("[hide]")) {
        game.TimerMessageBox_Timer();
        return;
    }
    try {
        game.messageStrip().Show(sText, bNoAutoHide);
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to display text message."));
    }
}
