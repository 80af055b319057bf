// A pointer made of a picture far larger than any pointer, on a real X server
// (Xvfb): the screen object's and a control's custom pointer. The server would
// close the connection of a program that sent it such a pointer whole, and
// the player would end; it gets a scaled pointer and the player goes on.
#include "EventPump.h"
#include "ScriptProbeTest.h"
#include "XvfbTestDisplay.h"

#include "forms/BusyPointer.h"
#include "forms/MousePointer.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The pointer the X server shows now, as its XFIXES extension reports it
// (the one under the mouse, whichever program set it): "WxH" with its hot
// spot, or why it cannot say.
QString ServerPointer(const QString &display) {
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const auto done =
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection)) return QStringLiteral("no connection");
    std::free(
        xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 4, 0), nullptr));
    xcb_xfixes_get_cursor_image_reply_t *image =
        xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection), nullptr);
    if (!image) return QStringLiteral("no pointer image");
    const QString shown = QStringLiteral("%1x%2 at %3,%4")
                              .arg(image->width)
                              .arg(image->height)
                              .arg(image->xhot)
                              .arg(image->yhot);
    std::free(image);
    return shown;
}

// Moves the server's pointer to a point of the screen.
void MovePointer(const QString &display, QPoint to) {
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_warp_pointer(connection, XCB_NONE, screen->root, 0, 0, 0, 0, static_cast<int16_t>(to.x()),
                     static_cast<int16_t>(to.y()));
    xcb_flush(connection);
    xcb_disconnect(connection);
}

class X11PointerTest : public ScriptProbeTest {
protected:
    void SetUp() override {
        if (!TestDisplayServer()) GTEST_SKIP() << "no Xvfb to run the window on";
        EngineTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        forms::installPictureLoader();
        // A square picture 2048 pixels each way, whose 32-bit pointer fills
        // more than the largest request an X server takes.
        QImage big(2048, 2048, QImage::Format_ARGB32);
        big.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer out(&bytes);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && big.save(&out, "BMP"));
        builder->writeBytes("Icons\\big.bmp", bytes);
        bigFile_ = builder->folder() + "/Icons/big.bmp";
        declareProbe();
    }
    void TearDown() override {
        if (!TestDisplayServer()) return;
        forms::setScreenPointer(forms::ScreenPointer::Default);
        forms::setScreenIcon(std::nullopt);
        EngineTest::TearDown();
    }

    // Shows the game, puts the mouse over its game area and lets Qt send
    // the server what it has to; false when the window never showed.
    bool showWithTheMouseOnTheGame() {
        game().show();
        game().CenterWindowAndPictureBox();
        if (!pumpUntil([&] { return game().windowHandle() && game().windowHandle()->isExposed(); }))
            return false;
        MovePointer(TestDisplayServer()->display(),
                    game().PictureBox->mapToGlobal(game().PictureBox->rect().center()));
        return true;
    }

    // The pointer the server shows once Qt's connection has sent everything
    // and the server has answered it, or why there is none. A connection
    // the server closed ends the program here.
    QString pointerAfterARoundTrip() {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || xcb_connection_has_error(x11->connection())) return QStringLiteral("connection lost");
        return ServerPointer(TestDisplayServer()->display());
    }

    QString bigFile_;
};

} // namespace

// Run in a child process: a player whose connection the server closed ends
// there, and the test sees which pointers were shown before that.
TEST_F(X11PointerTest, AHugeCustomPointerIsScaledAndThePlayerGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!showWithTheMouseOnTheGame()) std::_Exit(2);
            run("Set ScreenObject.MouseIcon = LoadPicture(\"" + bigFile_ +
                "\") : ScreenObject.MousePointer = 99");
            std::fprintf(stderr, "screen pointer %s\n", qPrintable(pointerAfterARoundTrip()));
            run("ScreenObject.MousePointer = 0 : Set BackgroundObject.MouseIcon = LoadPicture(\"" + bigFile_ +
                "\") : BackgroundObject.MousePointer = 99");
            std::fprintf(stderr, "control pointer %s\n", qPrintable(pointerAfterARoundTrip()));
            // The player still answers: a script runs and its window paints.
            run("R.Value = 7");
            game().PictureBox->repaint();
            std::fprintf(stderr, "then %d, %s\n", result().toInt32(), qPrintable(pointerAfterARoundTrip()));
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "screen pointer 256x256 at 0,0\ncontrol pointer 256x256 at 0,0\nthen 7, 256x256 at 0,0");
}
