// The game window under a window manager (openbox on a private Xvfb), which
// gives it a frame: a second Start in the same run opens the window where the
// first one did, its whole frame centred on the screen.
#include "EngineTestGame.h"
#include "EventPump.h"
#include "XvfbTestDisplay.h"

#include "display/DisplayBackEnd.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "window/DisplayModes.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

std::unique_ptr<QProcess> &windowManager() {
    static std::unique_ptr<QProcess> process;
    return process;
}

class OpenboxWindowTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        if (!TestDisplayServer()) return;
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) return;
        windowManager() = std::make_unique<QProcess>();
        windowManager()->start(openbox, {QStringLiteral("--sm-disable")});
        if (!windowManager()->waitForStarted() ||
            !pumpUntil([] { return TestDisplayServer()->hasWindowManager(); }, 30000))
            windowManager().reset();
    }
    static void TearDownTestSuite() {
        if (!windowManager()) return;
        windowManager()->terminate();
        windowManager()->waitForFinished();
        windowManager().reset();
    }

    void SetUp() override {
        if (!TestDisplayServer()) GTEST_SKIP() << "no Xvfb to run the window on";
        if (!windowManager()) GTEST_SKIP() << "no openbox to frame the window";
        EngineTest::SetUp();
        UseDisplayBackEnd(nullptr);
        SaveDisplayMode();
        general.ProjectTitle = QStringLiteral("Framed");
        general.ProjectWidth = 640;
        general.ProjectHeight = 480;
        general.DisableMenus = true;
        useProject(general);
    }

    // The welcome window's Start as the handover runs it, then the window as
    // the window manager frames and places it.
    QRect start() {
        game().Load();
        GameParts::menus(game()).Load();
        game().ResetAll(false);
        game().show();
        // One reading per check: while the window manager is still taking
        // the window in, two readings in a row may find it in two states.
        QRect frame;
        pumpUntil([&] {
            frame = framed();
            return framedAndCentred(frame);
        });
        return frame;
    }
    // The window with its frame as the X server holds it.
    QRect framed() { return TestDisplayServer()->outerGeometry(uint32_t(game().winId())); }
    bool framedAndCentred(const QRect &frame) {
        return frame.height() > game().height() && std::abs(frame.center().x() - 512) <= 1 &&
               std::abs(frame.center().y() - 384) <= 1;
    }
};

TEST_F(OpenboxWindowTest, ASecondStartOpensTheWindowWhereTheFirstDid) {
    const QRect first = start();
    EXPECT_TRUE(framedAndCentred(first))
        << "first at " << first.x() << "," << first.y() << " " << first.width() << "x" << first.height();
    game().Form_Unload();
    const QRect second = start();
    EXPECT_TRUE(framedAndCentred(second))
        << "second at " << second.x() << "," << second.y() << " " << second.width() << "x" << second.height();
    EXPECT_EQ(first, second);
    EXPECT_EQ(game().size(), QSize(640, 480));
}

} // namespace
