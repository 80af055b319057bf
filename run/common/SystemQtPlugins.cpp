#include "common/SystemQtPlugins.h"

#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const char *const kPluginFoldersVariable = "QT_PLUGIN_PATH";

// Whether the user's plug-in folders name `folder`.
bool userNamesFolder(const QString &folder) {
    const QStringList named =
        qEnvironmentVariable(kPluginFoldersVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return std::any_of(named.begin(), named.end(),
                       [&](const QString &entry) { return QDir(entry).canonicalPath() == folder; });
}

} // namespace

void KeepQtPluginsToTheSystem() {
    // The configuration built into the program names the system's folders
    // (SystemQtConfiguration.conf.in); Qt reads it before any file beside
    // the program.
    Q_INIT_RESOURCE(SystemQtConfiguration);
    const QString programFolder = RunningProgramFolder();
    if (programFolder.isEmpty() || userNamesFolder(programFolder)) return;
    // Building the application object adds the program's folder to the
    // plug-in folders and then takes out again what was taken out of the
    // list before: so the folder is put in that list, here as one the user
    // named, and taken out of it.
    const bool userSet = qEnvironmentVariableIsSet(kPluginFoldersVariable);
    const QByteArray userFolders = qgetenv(kPluginFoldersVariable);
    const QByteArray separator(1, QDir::listSeparator().toLatin1());
    qputenv(kPluginFoldersVariable, (userFolders.isEmpty() ? QByteArray() : userFolders + separator) +
                                        QFile::encodeName(programFolder));
    QStringList folders = QCoreApplication::libraryPaths();
    if (userSet)
        qputenv(kPluginFoldersVariable, userFolders);
    else
        qunsetenv(kPluginFoldersVariable);
    folders.removeAll(programFolder);
    QCoreApplication::setLibraryPaths(folders);
}
