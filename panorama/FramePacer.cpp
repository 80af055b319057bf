#include "panorama/FramePacer.h"

#include <QScreen>
#include <QWidget>

namespace panorama {

void FramePacer::setRefreshRate(double refreshRate) {
    interval_ = qint64(1e9 / (refreshRate > 0 ? refreshRate : kDefaultRefreshRate));
}

void FramePacer::frameDrawn(qint64 now) {
    if (!started_ || now - nextFrame_ >= interval_)
        nextFrame_ = now + interval_;
    else
        nextFrame_ += interval_;
    started_ = true;
}

double refreshRateOf(const QWidget *window) {
    const QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen->refreshRate() : kDefaultRefreshRate;
}

} // namespace panorama
