#pragma once

#include "automation/VbError.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <functional>

namespace formstest {

// Pumps messages until `done` holds or `milliseconds` pass; true when done.
inline bool pumpUntil(const std::function<bool()> &done, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline void pumpFor(int milliseconds) {
    pumpUntil([] { return false; }, milliseconds);
}

// The number of the VbError that `action` throws, or 0.
inline int vbErrorOf(const std::function<void()> &action, QString *description = nullptr) {
    try {
        action();
    } catch (const automation::VbError &error) {
        if (description) *description = error.description();
        return error.number();
    }
    return 0;
}

inline QImage filledImage(int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace formstest
