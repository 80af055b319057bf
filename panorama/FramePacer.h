#pragma once

#include <QtGlobal>

class QWidget;

namespace panorama {

// The refresh rate assumed when the screen reports none.
inline constexpr double kDefaultRefreshRate = 60.0;

// Paces the frame loop to the display: a frame is due at most once per
// refresh of the screen, since a faster loop only draws pictures nobody sees
// and takes the processor from the game and the battery. Times are
// nanoseconds of a steady clock, handed in by the caller.
class FramePacer {
public:
    // The interval between frames for a display refreshing `refreshRate`
    // times a second (the default rate when it reports none).
    void setRefreshRate(double refreshRate);
    qint64 frameInterval() const { return interval_; }

    // Whether the next frame may be drawn at `now`; the first frame always may.
    bool frameDue(qint64 now) const { return !started_ || now >= nextFrame_; }
    // Nanoseconds from `now` until the next frame is due, 0 when it is.
    qint64 timeToNextFrame(qint64 now) const { return frameDue(now) ? 0 : nextFrame_ - now; }
    // A frame was drawn at `now`: the next one is due a refresh later. The
    // frames keep to the refresh's beat; a loop that fell behind by a whole
    // refresh (a long host event) starts a new beat rather than draw the
    // missed frames at once.
    void frameDrawn(qint64 now);

private:
    qint64 interval_ = qint64(1e9 / kDefaultRefreshRate);
    qint64 nextFrame_ = 0;
    bool started_ = false;
};

// The refresh rate of the screen showing `window`.
double refreshRateOf(const QWidget *window);

} // namespace panorama
