#include "common/DisplayMessage.h"

#include "common/ErrorBox.h"
#include "forms/MessageBox.h"
#include "project/ProjectInformation.h"

namespace {

// Process-wide: DisplayMessage is a free function every floor calls, and this
// is its one way to the strip of the window above it.
InGameMessages *installedMessages = nullptr;

} // namespace

void InstallInGameMessages(InGameMessages *messages) {
    installedMessages = messages;
}

void DisplayMessage(const QString &sText, bool bInGame, bool bNoAutoHide) {
    if (!bInGame) {
        forms::MsgBox(sText, forms::vbOKOnly + forms::vbInformation, ProjectInformation.ProjectTitle);
        return;
    }
    if (!installedMessages) return;
    if (sText.toLower() == QLatin1String("[hide]")) {
        installedMessages->HideStrip();
        return;
    }
    try {
        installedMessages->ShowInStrip(sText, bNoAutoHide);
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to display text message."));
    }
}
