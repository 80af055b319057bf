/*
 * Shows back-buffer frames in a widget and turns a numeric pointer setting into its cursor. A
 * presented frame is stretched into a kept image of the widget's size, and the repaint it requests
 * draws that image over what the base class paints. Pointer number and icon are stored separately,
 * and a change to either chooses the cursor anew.
 */
#include "panorama/PanoramaView.h"

#include "forms/MousePointer.h"
#include "forms/PictureBoxObject.h"
#include "render/Surface.h"

#include <QPainter>

namespace panorama {

PanoramaView::PanoramaView(QWidget *parent) : forms::PictureBox(parent) {
    setBorderStyle(0);
    setScaleMode(forms::vbPixels);
    setFocusPolicy(Qt::StrongFocus);
}

void PanoramaView::present(const QImage &backBuffer) {
    // Reallocates only after a resize. A widget without area gives a null image, and the frame is
    // then dropped uncounted.
    if (frame_.size() != size()) frame_ = QImage(size(), QImage::Format_RGB32);
    if (frame_.isNull()) return;
    render::stretchCopy(frame_, frame_.rect(), backBuffer, backBuffer.rect());
    ++presentedFrames_;
    update();
}

void PanoramaView::setMousePointer(int pointer) {
    if (pointer == mousePointer_) return;
    mousePointer_ = pointer;
    applyPointer();
}

void PanoramaView::setMouseIcon(automation::ObjectRef icon) {
    if (icon == mouseIcon_) return;
    mouseIcon_ = std::move(icon);
    applyPointer();
}

void PanoramaView::applyPointer() {
    switch (mousePointer_) {
        case kPointerArrow: setCursor(Qt::ArrowCursor); return;
        case kPointerCross: setCursor(Qt::CrossCursor); return;
        case kPointerHourglassArrow: setCursor(Qt::BusyCursor); return;
        case kPointerCustom:
            if (auto picture = mouseIcon_.dynamicCast<forms::PictureObject>();
                picture && !picture->image().isNull()) {
                const QImage &icon = picture->image();
                // The point is the icon's middle by integer division: a 32 by 32 icon gives (16,
                // 16).
                setCursor(forms::cursorOfPicture(icon, QPoint(icon.width() / 2, icon.height() / 2)));
                return;
            }
            unsetCursor();
            return;
        default: unsetCursor(); return;
    }
}

void PanoramaView::paintEvent(QPaintEvent *event) {
    forms::PictureBox::paintEvent(event);
    if (frame_.isNull()) return;
    QPainter(this).drawImage(QPoint(0, 0), frame_);
}

} // namespace panorama
