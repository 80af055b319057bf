#pragma once

#include "ErrorNumber.h"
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

inline QImage filledImage(int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace formstest
