#include "common/PlayerApplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests run headless and never touch the real user's settings or documents:
// the home and config folders point into a folder removed at the end.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    // Sound and video players open null outputs: no test needs a sound card.
    qputenv("PLAYER_MEDIA_NULL_OUTPUT", "1");
    PlayerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
