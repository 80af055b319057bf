#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the modal window of type Window once it is shown, from the
// window's own event loop. A window that the action leaves open is closed
// after a deadline of seconds and fails the test, so no test hangs. Returns
// the poll, for a test that expects no window to delete it.
inline constexpr int kModalWindowDeadlineMs = 30000;

template <typename Window>
QPointer<QTimer> WhenShown(std::function<void(Window &)> action) {
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        QPointer<Window> shown(window);
        action(*window);
        if (!shown || !shown->isVisible()) return;
        QTimer::singleShot(kModalWindowDeadlineMs, shown, [shown] {
            if (!shown->isVisible()) return;
            ADD_FAILURE() << "a modal window was left open";
            shown->reject();
        });
    });
    poll->start();
    return poll;
}
