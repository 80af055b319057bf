#include "startup/ProjectInitialization.h"

#include "common/ErrorBox.h"
#include "project/MultiCD.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "scripting/ControlLibraryRegistration.h"
#include "window/DisplayModes.h"

#include "forms/MessageBox.h"
#include "system/PathResolver.h"

#include <QCoreApplication>

namespace {

// The initialisation goes on past any failing step.
template <typename F>
void ignoringFailure(F &&step) {
    try {
        step();
    } catch (const std::exception &) {
    }
}

// Process-wide: the project is read once a run, before any game window exists.
bool projectInformationRead = false;

} // namespace

bool ProjectInformationRead() {
    return projectInformationRead;
}

bool InitializeProject() {
    ignoringFailure(SaveDisplayMode);
    ignoringFailure([] { SetProjectFolders(QCoreApplication::applicationDirPath()); });
    ignoringFailure(RegisterGameControlLibraries);
    ignoringFailure([] {
        if (!sys::fileExists(ProjectFolders.ConfigFolder + QStringLiteral("Texts"))) SetDefaultTexts(false);
    });
    ignoringFailure(LoadInterfaceTexts);
    const QString general = ProjectFolders.ConfigFolder + QStringLiteral("General");
    if (!sys::fileExists(general)) {
        forms::MsgBox(UiStrings[UiText::kFileMissing] + QLatin1Char(' ') + ShownFileName(general),
                      forms::vbExclamation, UiStrings[UiText::kErrorTitle]);
        return false;
    }
    projectInformationRead = false;
    ignoringFailure([] { projectInformationRead = LoadProjectInformation(); });
    ignoringFailure(LoadCDIndex);
    return true;
}
