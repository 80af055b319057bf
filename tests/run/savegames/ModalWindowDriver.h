#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the modal window of type Window once it is shown, from the
// window's own event loop; polls every few milliseconds without a deadline of
// its own (a window that never shows fails the test by its time-out).
template <typename Window>
void WhenShown(std::function<void(Window &)> action) {
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action(*window);
    });
    poll->start();
}
