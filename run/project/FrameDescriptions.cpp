/*
 * Fills the CurrentFrame fields of GameState from a frame's files in the frames folder, or clears
 * them. LoadFrameInfo reads the .fme file and then has CountFrameHotspots read the .lks file of
 * the same name. A std::exception thrown while reading is shown in a box here and does not reach
 * the caller.
 */
#include "project/FrameDescriptions.h"

#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "project/ProjectFolders.h"

#include "automation/Variant.h"
#include "forms/MessageBox.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

void ResetCurrentFrameInfo(GameState &game) {
    game.CurrentFrameName.clear();
    game.CurrentFrameBackground.clear();
    game.CurrentFrameHotspotCount = 0;
    game.CurrentFrameBackgroundKind = 0;
    game.CurrentFrameTiled = false;
}

void LoadFrameInfo(GameState &game, const QString &sFrameName) {
    // Set before anything is read, so the name stays even when the load fails.
    game.CurrentFrameName = sFrameName;
    try {
        sys::ValueFileReader in(ProjectFolders.FramesFolder + sFrameName + QStringLiteral(".fme"));
        // The reads must keep the order of the values in the file; a throw leaves the later fields
        // as they were.
        game.CurrentFrameBackgroundKind = in.readInteger();
        game.CurrentFrameBackground = in.readString();
        game.CurrentFrameTiled = in.readBoolean();
        in.close();
        // The count handles its own read errors, so an unreadable .lks file gives 0 hotspots and
        // keeps the fields read above.
        game.CurrentFrameHotspotCount = CountFrameHotspots(game.CurrentFrameName);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Unable to load the frame called '") + sFrameName +
                     QStringLiteral("'. ") + ErrorDescription(error));
    }
}

int16_t CountFrameHotspots(const QString &sFrameName) {
    const QString file = ProjectFolders.FramesFolder + sFrameName + QStringLiteral(".lks");
    // A frame without this file counts as having no hotspots, and no message appears.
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
