#include "window/clsChangeBorder.h"

void clsChangeBorder::setClient(QWidget *window) {
    client_ = window;
    hWnd_ = window ? window->winId() : 0;
}

QWidget *clsChangeBorder::Client() const {
    return client_;
}

void clsChangeBorder::setBorderVisible(bool visible) {
    // A window without the frameless hint has its caption and border.
    SetStyleBits(Qt::FramelessWindowHint, !visible);
}

bool clsChangeBorder::BorderVisible() const {
    return client_ && !client_->windowFlags().testFlag(Qt::FramelessWindowHint);
}

WId clsChangeBorder::hWnd() const {
    return hWnd_;
}

void clsChangeBorder::pRedraw() {
    if (!client_ || !wasShown_) return;
    client_->setGeometry(geometry_);
    client_->show();
    wasShown_ = false;
}

Qt::WindowFlags clsChangeBorder::WindowStyle(Qt::WindowFlags newStyle) {
    if (!client_) return {};
    if (newStyle != Qt::WindowFlags() && newStyle != client_->windowFlags()) {
        // A new style hides a shown window; pRedraw brings it back.
        wasShown_ = client_->isVisible();
        geometry_ = client_->geometry();
        client_->setWindowFlags(newStyle);
    }
    return client_->windowFlags();
}

bool clsChangeBorder::SetStyleBits(Qt::WindowFlags bits, bool on) {
    if (!client_) return false;
    const Qt::WindowFlags style = on ? client_->windowFlags() | bits : client_->windowFlags() & ~bits;
    const bool written = WindowStyle(style) == style;
    pRedraw();
    return written;
}
