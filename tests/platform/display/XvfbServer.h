#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <sys/types.h>

#include <cstdint>

struct xcb_connection_t;

// A private X server (Xvfb) for the tests of the XRandR back end: started on
// a free display number, one 1024 x 768 screen, stopped with the object.
// Never the desktop's own server.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // False when Xvfb is not installed or did not come up; why() says why.
    bool running() const { return !display_.isEmpty(); }
    const QString &why() const { return why_; }
    // ":<n>", for xcb_connect.
    const QString &display() const { return display_; }

    // Offers a further mode of width x height at about 60 Hz on the screen's
    // output, as a user adds one to a monitor. False when the server
    // refuses.
    bool addMode(uint16_t width, uint16_t height);
    // The screen's size as the server reports it now.
    bool screenSize(uint16_t &width, uint16_t &height);
    // The title the server holds for a window (its _NET_WM_NAME), as a
    // taskbar or window manager shows it; empty when it holds none.
    QString windowTitle(uint32_t window);
    // A top-level window as the server holds it, with the frame a window
    // manager put around it (the window itself without one); null when the
    // server holds no such window.
    QRect outerGeometry(uint32_t window);
    // True once a window manager has announced itself on the screen
    // (_NET_SUPPORTING_WM_CHECK on the root window).
    bool hasWindowManager();

    // A display name no server listens on.
    static QString absentDisplay();

private:
    uint32_t atom(const char *name);

    pid_t pid_ = -1;
    QString display_;
    QString why_;
    xcb_connection_t *connection_ = nullptr;
};

// Points the DISPLAY variable at a display while it lives, then puts back
// what it held.
class DisplayVariable {
public:
    explicit DisplayVariable(const QString &display);
    ~DisplayVariable();
    DisplayVariable(const DisplayVariable &) = delete;
    DisplayVariable &operator=(const DisplayVariable &) = delete;

private:
    bool wasSet_;
    QByteArray was_;
};
