#include "forms/ImageControl.h"

#include <QPainter>

namespace forms {

ImageControl::ImageControl(QWidget *parent) : WindowlessControl(parent) {}

void ImageControl::setPicture(const QImage &picture) {
    picture_ = picture;
    fitToPicture();
    update();
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    fitToPicture();
    update();
}

void ImageControl::fitToPicture() {
    if (!stretch_ && !picture_.isNull()) resize(picture_.size());
}

ImageControl *ImageControl::cloneSettings() const {
    auto *copy = new ImageControl(parentWidget());
    copy->copyControlSettings(*this);
    copy->stretch_ = stretch_;
    copy->setPicture(picture_);
    return copy;
}

void ImageControl::paintEvent(QPaintEvent *) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace forms
