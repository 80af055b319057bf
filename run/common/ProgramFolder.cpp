/*
 * Finds the program through Linux's /proc/self/exe link, independent of argv and the working
 * folder.
 */
#include "common/ProgramFolder.h"

#include <QFileInfo>

QString RunningProgramFolder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).path();
}
