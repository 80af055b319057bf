/*
 * Launches another program and holds the caller until it ends, while the player's windows stay
 * responsive. A failed launch returns at once, with or without a box; otherwise a loop alternates
 * between asking for the program's state, handling pending events and sleeping.
 */
#include "common/RunProgramAndWait.h"

#include "common/ErrorBox.h"

#include "forms/MessageBox.h"
#include "forms/Pump.h"
#include "system/Processes.h"
#include "vbscript/UserWait.h"

#include <QThread>

namespace {

// Only the detailed box shows the system's description; the short one names the command alone.
void reportFailure(const QString &sCommand, bool bDetailedError, const QString &description) {
    if (bDetailedError) {
        ShowErrorBox(QStringLiteral(" Error opening the file titled '") + sCommand +
                     QStringLiteral("'.\n\n") + description);
    } else {
        forms::MsgBox(QStringLiteral("Error launching external application. Probably file not found (") +
                          sCommand + QStringLiteral(")."),
                      forms::vbInformation, QStringLiteral("Error"));
    }
}

} // namespace

void RunProgramAndWait(const QString &sCommand, bool bDetailedError, bool bQuiet) {
    QString description;
    const auto program = sys::StartedProgram::start(sCommand, &description);
    if (!program) {
        if (!bQuiet) reportFailure(sCommand, bDetailedError, description);
        return;
    }
    // The user ends the other program: a script waiting here is off its time-out.
    const vbscript::UserWait wait;
    bool running = true;
    while (running) {
        // Asked before the events are handled, so they are processed once more after the program
        // has ended.
        running = program->isRunning();
        forms::processPendingEvents();
        // Keeps the loop from using a whole processor core while it waits.
        QThread::msleep(100);
    }
}
