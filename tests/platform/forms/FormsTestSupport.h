#pragma once

#include "ErrorNumber.h"
#include "EventPump.h"
#include "automation/VbError.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <functional>

namespace formstest {

using ::pumpUntil;

inline QImage filledImage(int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace formstest
