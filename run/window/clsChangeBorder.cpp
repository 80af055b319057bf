#include "window/clsChangeBorder.h"

void clsChangeBorder::setClient(QWidget *window) {
    mClient = window;
    hWnd_ = window ? window->winId() : 0;
}

QWidget *clsChangeBorder::Client() const {
    return mClient;
}

void clsChangeBorder::setBorderVisible(bool visible) {
    // A window without the frameless hint has its caption and border.
    SetStyleBits(Qt::FramelessWindowHint, !visible);
}

bool clsChangeBorder::BorderVisible() const {
    return mClient && !mClient->windowFlags().testFlag(Qt::FramelessWindowHint);
}

WId clsChangeBorder::hWnd() const {
    return hWnd_;
}

void clsChangeBorder::pRedraw() {
    if (!mClient || !wasShown_) return;
    mClient->setGeometry(geometry_);
    mClient->show();
    wasShown_ = false;
}

Qt::WindowFlags clsChangeBorder::WindowStyle(Qt::WindowFlags newStyle) {
    if (!mClient) return {};
    if (newStyle != Qt::WindowFlags() && newStyle != mClient->windowFlags()) {
        // A new style hides a shown window; pRedraw brings it back.
        wasShown_ = mClient->isVisible();
        geometry_ = mClient->geometry();
        mClient->setWindowFlags(newStyle);
    }
    return mClient->windowFlags();
}

bool clsChangeBorder::SetStyleBits(Qt::WindowFlags bits, bool on) {
    if (!mClient) return false;
    const Qt::WindowFlags style = on ? mClient->windowFlags() | bits : mClient->windowFlags() & ~bits;
    const bool written = WindowStyle(style) == style;
    pRedraw();
    return written;
}
