#include "project/FrameDescriptions.h"

#include "common/ErrorBox.h"
#include "project/ProjectFolders.h"

#include "automation/Variant.h"
#include "forms/MessageBox.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

QString CurrentFrameName;
int16_t CurrentFrameBackgroundKind = 0;
QString CurrentFrameBackground;
bool CurrentFrameTiled = false;
int16_t CurrentFrameHotspotCount = 0;

void ResetCurrentFrameInfo() {
    CurrentFrameName.clear();
    CurrentFrameBackground.clear();
    CurrentFrameHotspotCount = 0;
    CurrentFrameBackgroundKind = 0;
    CurrentFrameTiled = false;
}

void LoadFrameInfo(const QString &sFrameName) {
    CurrentFrameName = sFrameName;
    try {
        sys::ValueFileReader in(ProjectFolders.FramesFolder + sFrameName + QStringLiteral(".fme"));
        CurrentFrameBackgroundKind = in.readInteger();
        CurrentFrameBackground = in.readString();
        CurrentFrameTiled = in.readBoolean();
        in.close();
        CurrentFrameHotspotCount = CountFrameHotspots(CurrentFrameName);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to load the frame called '") + sFrameName +
                     QStringLiteral("'. ") + ErrorDescription(error));
    }
}

int16_t CountFrameHotspots(const QString &sFrameName) {
    const QString file = ProjectFolders.FramesFolder + sFrameName + QStringLiteral(".lks");
    if (!sys::fileExists(file)) return 0;
    try {
        sys::ValueFileReader in(file);
        return in.readInteger();
    } catch (const std::exception &error) {
        forms::MsgBox(QStringLiteral("Error reading the hotspots count from the file \"") +
                          sys::resolveExisting(file) + QStringLiteral("\".\n\n") + ErrorDescription(error),
                      forms::vbExclamation, QStringLiteral("Error"));
        return 0;
    }
}
