#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// Switches a window's caption bar and border on and off, keeping its position
// and size. The welcome window hides its caption with it; the game window
// shows or hides its caption as it goes windowed or full screen.
class clsChangeBorder {
public:
    // Binds the object to a window (nullptr unbinds it).
    void setClient(QWidget *window);
    QWidget *Client() const;
    // The window's caption and border on or off.
    void setBorderVisible(bool visible);
    bool BorderVisible() const;
    // The bound window's handle, kept when it was bound; 0 without one.
    WId hWnd() const;
    // Shows the window again with its frame redrawn after a style change, at
    // the position and size it had.
    void pRedraw();

private:
    // The window's flags, after writing `newStyle` unless it is empty.
    Qt::WindowFlags WindowStyle(Qt::WindowFlags newStyle);
    // Sets or clears `bits` in the window's flags; True when the flags read
    // back are the flags written.
    bool SetStyleBits(Qt::WindowFlags bits, bool on);

    QPointer<QWidget> client_;
    WId hWnd_ = 0;
    // What a style change takes from a shown window and pRedraw gives back.
    bool wasShown_ = false;
    QRect geometry_;
};
