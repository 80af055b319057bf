// The window layout of both modes, read back from the window's geometry on
// the offscreen platform: the desktop sizes come from a fake display, the
// menu bar is a toolkit menu bar inside the window.
#include "WindowTestGame.h"

#include "engine/Game.h"
#include "forms/PictureBox.h"
#include "project/ProjectInformation.h"
#include "window/WindowModes.h"

#include <QMenuBar>

#include <memory>

namespace {

constexpr int kMenuBarHeight = 20;

class WindowLayoutTest : public WindowTest {
protected:
    void TearDown() override {
        menuBar.reset();
        game().setWindowFlag(Qt::FramelessWindowHint, false);
        game().setWindowState(Qt::WindowNoState);
        WindowTest::TearDown();
    }

    void showMenuBar(bool shown) {
        if (!menuBar) {
            menuBar = std::make_unique<QMenuBar>(&game());
            menuBar->setFixedHeight(kMenuBarHeight);
        }
        menuBar->setVisible(shown);
    }

    void useGame(int width, int height, bool windowed) {
        general.ProjectTitle = QStringLiteral("Layout");
        general.ProjectWidth = width;
        general.ProjectHeight = height;
        general.WindowedMode = windowed;
        useProject(general);
    }

    QRect canvas() { return game().PictureBox->geometry(); }

    std::unique_ptr<QMenuBar> menuBar;
};

} // namespace

TEST_F(WindowLayoutTest, LayoutTable) {
    struct Case {
        const char *name;
        bool windowed;
        QSize game, desktop;
        bool menuBar;
        QSize client;
        QRect canvas;
    };
    // Windowed, the outer frame (client area and the frame the platform
    // draws around it) is centred on the desktop, unclamped. Full screen
    // needs no window position: the window covers the screen.
    const Case cases[] = {
        {"windowed 640x480 on 1024x768", true, {640, 480}, {1024, 768}, false, {640, 480}, {0, 0, 640, 480}},
        {"windowed with the menu bar",
         true,
         {640, 480},
         {1024, 768},
         true,
         {640, 500},
         {0, kMenuBarHeight, 640, 480}},
        {"windowed game larger than the desktop",
         true,
         {800, 600},
         {640, 480},
         false,
         {800, 600},
         {0, 0, 800, 600}},
        {"full screen 800x600 on 1024x768", false, {800, 600}, {1024, 768}, false, {}, {112, 84, 800, 600}},
        {"full screen with the menu bar",
         false,
         {800, 600},
         {1024, 768},
         true,
         {},
         {112, 84 + kMenuBarHeight, 800, 600}},
        {"full screen game wider and taller",
         false,
         {1024, 768},
         {800, 600},
         false,
         {},
         {-112, 0, 1024, 768}},
        {"full screen game taller only", false, {640, 600}, {1024, 480}, false, {}, {192, 0, 640, 600}},
    };
    for (const Case &c : cases) {
        useDesktop(c.desktop.width(), c.desktop.height());
        showMenuBar(c.menuBar);
        useGame(c.game.width(), c.game.height(), c.windowed);
        game().CenterWindowAndPictureBox();
        EXPECT_EQ(canvas(), c.canvas) << c.name;
        if (c.windowed) {
            EXPECT_EQ(game().size(), c.client) << c.name;
            const QRect frame = game().frameGeometry();
            EXPECT_EQ(frame.left(), (c.desktop.width() - frame.width()) / 2) << c.name;
            EXPECT_EQ(frame.top(), (c.desktop.height() - frame.height()) / 2) << c.name;
            EXPECT_EQ(game().windowTitle(), QStringLiteral(" Layout")) << c.name;
            EXPECT_FALSE(game().windowFlags().testFlag(Qt::FramelessWindowHint)) << c.name;
            EXPECT_FALSE(game().windowState().testFlag(Qt::WindowFullScreen)) << c.name;
        } else {
            EXPECT_EQ(game().windowTitle(), QStringLiteral("Layout")) << c.name;
            EXPECT_TRUE(game().windowFlags().testFlag(Qt::FramelessWindowHint)) << c.name;
            EXPECT_TRUE(game().windowState().testFlag(Qt::WindowFullScreen)) << c.name;
        }
    }
}

TEST_F(WindowLayoutTest, TheMenuBarAppearingMakesRoomAboveTheGame) {
    useDesktop(1024, 768);
    useGame(640, 480, true);
    const QPoint place = game().frameGeometry().topLeft();
    showMenuBar(true);
    game().FitGameAreaUnderMenuBar();
    EXPECT_EQ(game().size(), QSize(640, 480 + kMenuBarHeight));
    EXPECT_EQ(canvas(), QRect(0, kMenuBarHeight, 640, 480));
    EXPECT_EQ(game().frameGeometry().topLeft(), place);
    showMenuBar(false);
    game().FitGameAreaUnderMenuBar();
    EXPECT_EQ(game().size(), QSize(640, 480));
    EXPECT_EQ(canvas(), QRect(0, 0, 640, 480));
}

// Back from full screen, the caption is on before the window is measured, so
// the client area holds the whole game.
TEST_F(WindowLayoutTest, BackFromFullScreenTheClientHoldsTheWholeGame) {
    useDesktop(1024, 768);
    useGame(640, 480, false);
    game().show();
    game().ToggleFullScreen();
    EXPECT_TRUE(ProjectInformation.WindowedMode);
    EXPECT_EQ(game().size(), QSize(640, 480));
    EXPECT_EQ(canvas(), QRect(0, 0, 640, 480));
    EXPECT_EQ(game().windowTitle(), QStringLiteral(" Layout"));
    EXPECT_TRUE(game().isVisible());
    game().ToggleFullScreen();
    EXPECT_EQ(canvas(), QRect(192, 144, 640, 480));
    EXPECT_TRUE(game().isVisible());
}
