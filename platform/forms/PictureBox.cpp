#include "forms/PictureBox.h"

#include "forms/AlphaBlend.h"
#include "forms/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>

#include <algorithm>

namespace forms {

namespace {
// The fixed-single border of a picture box is the sunken 3-D edge, two
// pixels wide.
constexpr int borderWidth = 2;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), Control(this), backColor_(palette().color(QPalette::Button)) {
    setMouseTracking(true);
    image_ = QImage(innerRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground(image_, image_.rect());
}

QRect PictureBox::innerRect() const {
    const int border = borderStyle_ == 0 ? 0 : borderWidth;
    return rect().adjusted(border, border, -border, -border);
}

void PictureBox::paintBackground(QImage &target, const QRect &area) const {
    QPainter painter(&target);
    painter.setClipRect(area);
    painter.fillRect(area, backColor_);
    if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
}

QImage &PictureBox::surface() const {
    // A hidden box gets its resize event only when shown, so the size is
    // checked on every use instead.
    growImageTo(innerRect().size());
    return image_;
}

void PictureBox::growImageTo(const QSize &size) const {
    QSize grown = image_.size().expandedTo(size);
    if (grown == image_.size()) return;
    // Half as large again at least, in the direction it grows: a box that
    // grows step by step (the inventory bar, a row of icons at a time) then
    // copies its image a few times in all rather than once a step.
    if (grown.width() > image_.width()) grown.setWidth(std::max(grown.width(), image_.width() / 2 * 3));
    if (grown.height() > image_.height()) grown.setHeight(std::max(grown.height(), image_.height() / 2 * 3));
    QImage larger(grown, QImage::Format_RGB32);
    paintBackground(larger, larger.rect());
    QPainter(&larger).drawImage(QPoint(0, 0), image_);
    image_ = std::move(larger);
}

void PictureBox::setPicture(const QImage &picture) {
    picture_ = picture;
    Cls();
}

void PictureBox::setBackColor(const QColor &color) {
    backColor_ = color;
    Cls();
}

void PictureBox::setBorderStyle(int borderStyle) {
    borderStyle_ = borderStyle;
    growImageTo(innerRect().size());
    update();
}

void PictureBox::setScaleMode(int scaleMode) {
    scaleMode_ = scaleMode == vbPixels ? vbPixels : vbTwips;
}

int PictureBox::toPixels(double scaleUnits) const {
    return scaleMode_ == vbPixels ? static_cast<int>(std::lround(scaleUnits)) : twipsToPixels(scaleUnits);
}

QRect PictureBox::toPixels(int left, int top, int width, int height) const {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

int PictureBox::ScaleWidth() const {
    const int pixels = std::max(0, innerRect().width());
    return scaleMode_ == vbPixels ? pixels : pixelsToTwips(pixels);
}

int PictureBox::ScaleHeight() const {
    const int pixels = std::max(0, innerRect().height());
    return scaleMode_ == vbPixels ? pixels : pixelsToTwips(pixels);
}

void PictureBox::Print(const QString &line) {
    const QFontMetrics metrics(font());
    QPainter painter(&surface());
    painter.setFont(font());
    painter.setPen(foreColor_);
    painter.drawText(QPoint(toPixels(CurrentX), toPixels(CurrentY) + metrics.ascent()), line);
    CurrentX = 0;
    CurrentY += scaleMode_ == vbPixels ? metrics.height() : pixelsToTwips(metrics.height());
    update();
}

void PictureBox::Cls() {
    QImage &image = surface();
    paintBackground(image, image.rect());
    CurrentX = 0;
    CurrentY = 0;
    update();
}

void PictureBox::fillRectangle(int left, int top, int width, int height, const QColor &color) {
    QPainter(&surface()).fillRect(toPixels(left, top, width, height), color);
    update();
}

void PictureBox::PaintPicture(const QImage &picture, int left, int top, int width, int height) {
    if (picture.isNull()) return;
    QPainter painter(&surface());
    if (width <= 0 || height <= 0)
        painter.drawImage(QPoint(toPixels(left), toPixels(top)), picture);
    else
        painter.drawImage(toPixels(left, top, width, height), picture);
    update();
}

void PictureBox::BlendPicture(const QImage &picture, int alpha) {
    if (picture.isNull()) return;
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    blendConstantAlpha(surface(), source, alpha);
    update();
}

void PictureBox::tilePicture(const QImage &picture) {
    if (picture.isNull()) return;
    QPainter painter(&surface());
    for (int y = 0; y < image_.height(); y += picture.height())
        for (int x = 0; x < image_.width(); x += picture.width())
            painter.drawImage(QPoint(x, y), picture);
    update();
}

QImage PictureBox::Image() const {
    const QSize size = innerRect().size();
    return surface().copy(0, 0, std::max(0, size.width()), std::max(0, size.height()));
}

PictureBox *PictureBox::cloneSettings() const {
    auto *copy = new PictureBox(parentWidget());
    copy->copyControlSettings(*this);
    copy->borderStyle_ = borderStyle_;
    copy->backColor_ = backColor_;
    copy->scaleMode_ = scaleMode_;
    copy->foreColor_ = foreColor_;
    copy->setPicture(picture_);
    return copy;
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inner = innerRect();
    if (borderStyle_ != 0) qDrawShadePanel(&painter, rect(), palette(), true, borderWidth);
    painter.setClipRect(inner);
    painter.drawImage(inner.topLeft(), surface());
}

void PictureBox::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    growImageTo(innerRect().size());
}

void PictureBox::mousePressEvent(QMouseEvent *event) {
    raiseMousePress(event);
}
void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    raiseMouseRelease(event);
}
void PictureBox::mouseMoveEvent(QMouseEvent *event) {
    raiseMouseMove(event);
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event) {
    raiseDoubleClick(event);
}

} // namespace forms
