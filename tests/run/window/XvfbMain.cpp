#include "XvfbTestDisplay.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
XvfbServer *server = nullptr;
}

XvfbServer *TestDisplayServer() {
    return server && server->running() ? server : nullptr;
}

// The window tests on a real X server: a private Xvfb with a second mode is
// started before the application connects to it. Without Xvfb the tests run
// on the offscreen platform and skip themselves with the reason.
int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    qputenv("PLAYER_MEDIA_NULL_OUTPUT", "1");
    XvfbServer xvfb;
    server = &xvfb;
    if (xvfb.running()) {
        xvfb.addMode(800, 600);
        qputenv("DISPLAY", xvfb.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    server = nullptr;
    return result;
}
