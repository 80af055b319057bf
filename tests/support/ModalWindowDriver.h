#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the modal window of type Window once it is shown, from the
// window's own event loop. A window that the action leaves open is closed
// after a deadline of seconds and fails the test, so no test hangs. A modal
// window up that no waiting poll expects fails the test at once, naming it,
// and is closed. Returns the poll, for a test that expects no window to
// delete it.
inline constexpr int kModalWindowDeadlineMs = 30000;

// The polls still waiting, each with the test of the window it waits for: a
// window that one poll does not expect may be the one another waits for.
inline QHash<QTimer *, std::function<bool(QWidget *)>> &WaitingModalWindowPolls() {
    static QHash<QTimer *, std::function<bool(QWidget *)>> polls;
    return polls;
}

inline bool AnotherPollExpects(QTimer *poll, QWidget *window) {
    const auto &polls = WaitingModalWindowPolls();
    for (auto waiting = polls.cbegin(); waiting != polls.cend(); ++waiting)
        if (waiting.key() != poll && waiting.value()(window)) return true;
    return false;
}

// Fails the test naming the modal window that is up instead of the expected
// one, and closes it, so that the code that opened it goes on.
inline void RejectUnexpectedModalWindow(QWidget &shown, const char *expected) {
    ADD_FAILURE() << "waited for a modal " << expected << ", but " << shown.metaObject()->className() << " \""
                  << shown.objectName().toStdString() << "\" titled \"" << shown.windowTitle().toStdString()
                  << "\" is up";
    if (auto *dialog = qobject_cast<QDialog *>(&shown))
        dialog->reject();
    else
        shown.close();
}

template <typename Window>
QPointer<QTimer> WhenShown(std::function<void(Window &)> action) {
    auto *poll = new QTimer;
    poll->setInterval(5);
    WaitingModalWindowPolls().insert(
        poll, [](QWidget *window) { return qobject_cast<Window *>(window) != nullptr; });
    QObject::connect(poll, &QObject::destroyed, [poll] { WaitingModalWindowPolls().remove(poll); });
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget *up = QApplication::activeModalWidget();
        if (!up || !up->isVisible()) return;
        auto *window = qobject_cast<Window *>(up);
        // Another poll's window: this one waits on behind it.
        if (!window && AnotherPollExpects(poll, up)) return;
        poll->stop();
        poll->deleteLater();
        WaitingModalWindowPolls().remove(poll);
        if (!window) {
            RejectUnexpectedModalWindow(*up, Window::staticMetaObject.className());
            return;
        }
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
