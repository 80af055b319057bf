#include "render/PointerInput.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace render {

namespace {

// Grabs the pointer for the window and keeps it on the centre of the
// rectangle by warping it back after each read; the distance it moved from
// the centre is the relative movement.
class GrabAndWarpBackend final : public PointerBackend {
public:
    void confine(QWidget *window, const QRect &screenRect) override {
        releaseConfinement();
        window_ = window;
        centre_ = screenRect.topLeft() + QPoint(screenRect.width() / 2, screenRect.height() / 2);
        if (window_) window_->grabMouse();
        QCursor::setPos(centre_);
        last_ = centre_;
        confined_ = true;
    }
    void releaseConfinement() override {
        if (window_ && QWidget::mouseGrabber() == window_) window_->releaseMouse();
        window_.clear();
        confined_ = false;
    }
    QPoint readMotion() override {
        const QPoint now = QCursor::pos();
        const QPoint motion = now - (confined_ ? centre_ : last_);
        if (confined_ && now != centre_) QCursor::setPos(centre_);
        last_ = confined_ ? centre_ : now;
        return motion;
    }

private:
    QPointer<QWidget> window_;
    QPoint centre_;
    QPoint last_;
    bool confined_ = false;
};

std::unique_ptr<PointerBackend> &installed() {
    static std::unique_ptr<PointerBackend> backend = std::make_unique<GrabAndWarpBackend>();
    return backend;
}

} // namespace

PointerBackend::~PointerBackend() = default;

PointerBackend &pointerBackend() {
    return *installed();
}

std::unique_ptr<PointerBackend> setPointerBackend(std::unique_ptr<PointerBackend> backend) {
    if (!backend) backend = std::make_unique<GrabAndWarpBackend>();
    installed().swap(backend);
    return backend;
}

bool RelativeMouse::readState(int &dx, int &dy) {
    if (!acquired_) return false;
    const QPoint motion = pointerBackend().readMotion();
    dx = motion.x();
    dy = motion.y();
    return true;
}

} // namespace render
