// The window layout of both modes, read back from the window's geometry on
// the offscreen platform: the desktop sizes come from a fake display, the
// menu bar is the game's own, shown or kept away by the project's options.
#include "WindowTestGame.h"

#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "menus/GameMenus.h"
#include "project/ProjectInformation.h"
#include "window/WindowModes.h"

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    void TearDown() override {
        game().setWindowFlag(Qt::FramelessWindowHint, false);
        game().setWindowState(Qt::WindowNoState);
        WindowTest::TearDown();
    }

    // The game's menu bar hidden, and shown unless the project disables the
    // menus; its height, 0 when hidden.
    int showMenuBar(bool shown) {
        GameParts::menus(game()).Load();
        ProjectInformation.DisableMenus = !shown;
        game().ShowMenus(false);
        return GameParts::menus(game()).MenuBarHeight();
    }

    void useGame(int width, int height, bool windowed, bool menus = false) {
        general.ProjectTitle = QStringLiteral("Layout");
        general.ProjectWidth = width;
        general.ProjectHeight = height;
        general.WindowedMode = windowed;
        general.DisableMenus = !menus;
        useProject(general);
    }

    QRect canvas() { return game().PictureBox->geometry(); }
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
    // The client and canvas are given without the menu bar; a shown bar adds
    // its height above the game. Windowed, the outer frame (client area and the frame the platform
    // draws around it) is centred on the desktop, unclamped. Full screen
    // needs no window position: the window covers the screen.
    const Case cases[] = {
        {"windowed 640x480 on 1024x768", true, {640, 480}, {1024, 768}, false, {640, 480}, {0, 0, 640, 480}},
        {"windowed with the menu bar", true, {640, 480}, {1024, 768}, true, {640, 480}, {0, 0, 640, 480}},
        {"windowed game larger than the desktop",
         true,
         {800, 600},
         {640, 480},
         false,
         {800, 600},
         {0, 0, 800, 600}},
        {"full screen 800x600 on 1024x768", false, {800, 600}, {1024, 768}, false, {}, {112, 84, 800, 600}},
        {"full screen with the menu bar", false, {800, 600}, {1024, 768}, true, {}, {112, 84, 800, 600}},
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
        useGame(c.game.width(), c.game.height(), c.windowed);
        const int bar = showMenuBar(c.menuBar);
        EXPECT_EQ(bar > 0, c.menuBar) << c.name;
        game().CenterWindowAndPictureBox();
        EXPECT_EQ(canvas(), c.canvas.translated(0, bar)) << c.name;
        if (c.windowed) {
            EXPECT_EQ(game().size(), c.client + QSize(0, bar)) << c.name;
            const QRect frame = game().frameGeometry();
            EXPECT_EQ(frame.left(), (c.desktop.width() - frame.width()) / 2) << c.name;
            // With the menu bar the height may be odd: its half pixel rounds
            // either way.
            EXPECT_NEAR(frame.top(), (c.desktop.height() - frame.height()) / 2.0, 1.0) << c.name;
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
    // Showing the bar lays the game area out again below it.
    const int bar = showMenuBar(true);
    ASSERT_GT(bar, 0);
    EXPECT_EQ(game().size(), QSize(640, 480 + bar));
    EXPECT_EQ(canvas(), QRect(0, bar, 640, 480));
    EXPECT_EQ(game().frameGeometry().topLeft(), place);
    showMenuBar(false);
    GameParts::windowModes(game()).FitGameAreaUnderMenuBar();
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
