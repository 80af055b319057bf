#pragma once

#include "media/NullOutputs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace mediatest {

// Runs window messages until `done` holds or `timeoutMs` passed; true when it
// holds.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Runs window messages for a while.
inline void pump(int ms) {
    waitUntil([] { return false; }, ms);
}

// Every player of these tests uses null outputs: no sound card, no screen.
inline const bool nullOutputsOn = (media::setNullOutputs(true), true);

} // namespace mediatest
