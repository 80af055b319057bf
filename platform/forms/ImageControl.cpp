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

void ImageControl::setBorderStyle(int borderStyle) {
    borderStyle_ = borderStyle;
    update();
}

void ImageControl::setAppearance(int appearance) {
    appearance_ = appearance;
    update();
}

void ImageControl::fitToPicture() {
    if (!stretch_ && !picture_.isNull()) resize(picture_.size());
}

ImageControl *ImageControl::cloneSettings() const {
    // Made outside the container: copyControlSettings places it there.
    auto *copy = new ImageControl;
    copy->copyControlSettings(*this);
    copy->stretch_ = stretch_;
    copy->borderStyle_ = borderStyle_;
    copy->appearance_ = appearance_;
    copy->setPicture(picture_);
    return copy;
}

void ImageControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        if (stretch_)
            painter.drawImage(rect(), picture_);
        else
            painter.drawImage(QPoint(0, 0), picture_);
    }
    // The border is drawn over the picture's edge.
    paintBorder(painter, rect(), palette(), borderStyle_, appearance_);
}

} // namespace forms
