#include "discs/DiscPrompt.h"

#include "common/DriveTable.h"
#include "common/GameState.h"
#include "common/StopRoutines.h"
#include "common/UserSettings.h"
#include "discs/frmRunFromCD.h"
#include "forms/MessageBox.h"
#include "forms/Timer.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The states of the two timers of the game window that a found disc gives
// back.
struct RememberedTimers {
    bool frameTimer = false;
    bool messageStrip = false;
};

void ShowPrompt(GameState &state, const QString &drive, int16_t cdNumber) {
    frmRunFromCD prompt(state);
    prompt.Form_Load();
    prompt.Combo1->setEditText(drive + QStringLiteral(":\\"));
    prompt.lblMessage->setText(UiStrings[UiText::kInsertCd] + QString::number(cdNumber) + QLatin1Char(' ') +
                               UiStrings[UiText::kInDriveToContinue]);
    prompt.exec();
}

} // namespace

QString DiscPrompt::AskForDisc(QString drive, const QString &relative, int16_t cdNumber) {
    RememberedTimers timers;
    bool first = true;
    while (!FileExistsOnDrive(drive, relative) && !state_.EverythingStopped) {
        if (first) timers = {links_.FrameTimer().Enabled(), links_.MessageStripTimer().Enabled()};
        first = false;
        // The frame being built may be reading its files: they stay open, so
        // that it goes on where it was once the disc is in.
        StopMediaAndTimers(state_, OpenDataFiles::Keep);
        ShowPrompt(state_, drive, cdNumber);
        if (state_.EverythingStopped) {
            HaltGame(state_);
            break;
        }
        drive = GetUserSetting(QStringLiteral("DriveLetter"), drive);
        if (FileExistsOnDrive(drive, relative)) {
            links_.FrameTimer().setEnabled(timers.frameTimer);
            links_.MessageStripTimer().setEnabled(timers.messageStrip);
            links_.StartTimedEvents();
            break;
        }
        forms::MsgBox(UiStrings[UiText::kFileNotFound] + QStringLiteral("\n\n") +
                          PathOnDrive(drive, relative) + QStringLiteral("\n\n") + UiStrings[UiText::kWrongCd],
                      forms::vbExclamation, ProjectInformation.ProjectTitle);
    }
    return drive;
}
