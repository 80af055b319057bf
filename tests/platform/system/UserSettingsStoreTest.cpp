#include "system/UserSettingsStore.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(UserSettingsStore, KeepsStringsPerApplicationSectionAndName) {
    // The test main points the configuration folder into a temporary home.
    EXPECT_TRUE(sys::userSettingsFile().startsWith(QDir::homePath()));

    EXPECT_EQ(sys::getSetting("Software", "Quest", "Path", "none"), "none");
    sys::saveSetting("Software", "Quest", "Path", "/games/quest/");
    sys::saveSetting("Software", "Quest", "List", "a, b, \"c\"");
    sys::saveSetting("Software", "My/Game", "a\\b", "slashes");
    sys::saveSetting("Software", "Other", "Path", "other");

    EXPECT_EQ(sys::getSetting("Software", "Quest", "Path"), "/games/quest/");
    EXPECT_EQ(sys::getSetting("SOFTWARE", "quest", "PATH"), "/games/quest/");
    EXPECT_EQ(sys::getSetting("Software", "Quest", "List"), "a, b, \"c\"");
    EXPECT_EQ(sys::getSetting("Software", "My/Game", "a\\b"), "slashes");
    EXPECT_EQ(sys::getSetting("Software", "My", "Game/a\\b", "none"), "none");
    EXPECT_EQ(sys::getSetting("Software", "My/Game/a", "b", "none"), "none");
    EXPECT_EQ(sys::getSetting("Software", "Other", "Path"), "other");

    sys::saveSetting("Software", "Quest", "Path", "");
    EXPECT_EQ(sys::getSetting("Software", "Quest", "Path", "none"), "");
}

} // namespace
