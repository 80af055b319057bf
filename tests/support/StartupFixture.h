#pragma once

#include "GameFolderBuilder.h"

#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"

#include "forms/MessageBoxRecorder.h"
#include "system/PathResolver.h"

#include <gtest/gtest.h>

// A fresh fixture game folder as the program folder, the project globals as
// at program start, and every box recorded instead of shown.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        ClearProjectFolders();
        SetProjectFolders(game.folder());
        ProjectInformation = ProjectInformationRecord{};
        UiStrings = {};
        SetDefaultTexts(false);
    }
    ~StartupTest() override { ClearProjectFolders(); }

    // The prompts of the boxes shown so far.
    QStringList prompts() const {
        QStringList list;
        for (const auto &box : boxes.boxes())
            list << box.prompt;
        return list;
    }

public:
    fixture::GameFolderBuilder game;
    forms::MessageBoxRecorder boxes;
};

// The common error box's text for a sentence.
inline QString errorBoxText(const QString &sentence) {
    return UiStrings[UiText::kErrorOccurred] + QStringLiteral("\n\n") + UiStrings[UiText::kErrorDescription] +
           sentence;
}
