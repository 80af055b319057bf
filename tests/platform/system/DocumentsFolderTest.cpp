#include "system/DocumentsFolder.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(DocumentsFolder, IsTheDesktopsDocumentsFolderWithoutTrailingSeparator) {
    // The test main gives every run its own home without a user-dirs file.
    EXPECT_EQ(sys::documentsFolder(), QDir::homePath() + "/Documents");
}
