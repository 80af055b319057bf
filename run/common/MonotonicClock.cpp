#include "common/MonotonicClock.h"

#include <QElapsedTimer>

double MonotonicSeconds() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.nsecsElapsed() / 1e9;
}
