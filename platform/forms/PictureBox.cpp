#include "forms/PictureBox.h"

#include "forms/AlphaBlend.h"
#include "forms/ControlText.h"
#include "forms/LentControls.h"
#include "forms/SurfaceSize.h"
#include "forms/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace forms {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), Control(this), backColor_(palette().color(QPalette::Button)) {
    setMouseTracking(true);
    image_ = QImage(innerRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    paintBackground(image_, image_.rect());
}

PictureBox::~PictureBox() {
    returnLentControls(*this);
}

QRect PictureBox::innerRect() const {
    const int border = borderWidth(borderStyle_, appearance_);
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
    // checked on every use instead. Beyond the bounded size drawings are
    // clipped away.
    growImageTo(innerRect().size());
    return image_;
}

void PictureBox::growImageTo(const QSize &size) const {
    QSize grown = image_.size().expandedTo(size);
    // Half as large again at least, in the direction it grows: a box that
    // grows step by step (the inventory bar, a row of icons at a time) then
    // copies its image a few times in all rather than once a step.
    if (grown.width() > image_.width()) grown.setWidth(std::max(grown.width(), image_.width() / 2 * 3));
    if (grown.height() > image_.height()) grown.setHeight(std::max(grown.height(), image_.height() / 2 * 3));
    grown = boundedSurfaceSize(grown).expandedTo(image_.size());
    if (grown == image_.size()) return;
    QImage larger(grown, QImage::Format_RGB32);
    paintBackground(larger, larger.rect());
    QPainter(&larger).drawImage(QPoint(0, 0), image_);
    image_ = std::move(larger);
}

void PictureBox::setPicture(const QImage &picture) {
    picture_ = picture;
    fitToPicture();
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

void PictureBox::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToPicture();
}

void PictureBox::fitToPicture() {
    if (!autoSize_ || picture_.isNull()) return;
    const QRect inner = innerRect();
    resize(picture_.width() + width() - inner.width(), picture_.height() + height() - inner.height());
}

double twipsPerUnit(int scaleMode, Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    switch (scaleMode) {
        case vbPoints: return 20;
        case vbPixels: return TwipsPerPixel();
        case vbCharacters: return across ? 120 : 240;
        case vbInches: return 1440;
        case vbMillimeters: return 1440 / 25.4;
        case vbCentimeters: return 1440 / 2.54;
        case vbHimetric: return 1440 / 2540.0;
        default: return 1;
    }
}

void PictureBox::setAppearance(int appearance) {
    appearance_ = appearance;
    growImageTo(innerRect().size());
    update();
}

void PictureBox::setScaleMode(int scaleMode) {
    if (scaleMode == vbUser) {
        // The present scale, kept as it is from now on.
        userWidth_ = ScaleWidth();
        userHeight_ = ScaleHeight();
    } else {
        scaleLeft_ = 0;
        scaleTop_ = 0;
    }
    scaleMode_ = scaleMode;
}

double PictureBox::unitsPerPixel(Qt::Orientation direction) const {
    if (scaleMode_ != vbUser) return TwipsPerPixel() / twipsPerUnit(scaleMode_, direction);
    const QRect inner = innerRect();
    const bool across = direction == Qt::Horizontal;
    const int pixels = std::max(1, across ? inner.width() : inner.height());
    return (across ? userWidth_ : userHeight_) / pixels;
}

double PictureBox::ScaleWidth() const {
    if (scaleMode_ == vbUser) return userWidth_;
    return std::max(0, innerRect().width()) * unitsPerPixel(Qt::Horizontal);
}

double PictureBox::ScaleHeight() const {
    if (scaleMode_ == vbUser) return userHeight_;
    return std::max(0, innerRect().height()) * unitsPerPixel(Qt::Vertical);
}

void PictureBox::setScaleLeft(double left) {
    setScaleMode(vbUser);
    scaleLeft_ = left;
}

void PictureBox::setScaleTop(double top) {
    setScaleMode(vbUser);
    scaleTop_ = top;
}

bool PictureBox::setScaleWidth(double width) {
    if (width == 0) return false;
    setScaleMode(vbUser);
    userWidth_ = width;
    return true;
}

bool PictureBox::setScaleHeight(double height) {
    if (height == 0) return false;
    setScaleMode(vbUser);
    userHeight_ = height;
    return true;
}

int PictureBox::toPixels(double scaleUnits, Qt::Orientation direction) const {
    return static_cast<int>(std::lround(scaleUnits / unitsPerPixel(direction)));
}

QPoint PictureBox::toPixel(double x, double y) const {
    return QPoint(toPixels(x - scaleLeft_, Qt::Horizontal), toPixels(y - scaleTop_, Qt::Vertical));
}

QRect PictureBox::toPixels(double left, double top, double width, double height) const {
    return QRect(toPixel(left, top), QSize(toPixels(width, Qt::Horizontal), toPixels(height, Qt::Vertical)))
        .normalized();
}

std::optional<QColor> PictureBox::Point(double x, double y) const {
    const QPoint pixel = toPixel(x, y);
    if (!QRect(QPoint(0, 0), innerRect().size()).contains(pixel)) return std::nullopt;
    return surface().pixelColor(pixel);
}

void PictureBox::PSet(double x, double y, const QColor &color) {
    const QPoint pixel = toPixel(x, y);
    QPainter painter(&surface());
    if (DrawWidth <= 1) {
        painter.setPen(color);
        painter.drawPoint(pixel);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(pixel), DrawWidth / 2.0, DrawWidth / 2.0);
    }
    CurrentX = x;
    CurrentY = y;
    update();
}

void PictureBox::Print(const QString &line) {
    const QFontMetrics metrics(font());
    QPainter painter(&surface());
    painter.setFont(font());
    painter.setPen(foreColor_);
    painter.drawText(toPixel(CurrentX, CurrentY) + QPoint(0, metrics.ascent()), takenText(line));
    CurrentX = scaleLeft_;
    CurrentY += metrics.height() * unitsPerPixel(Qt::Vertical);
    update();
}

void PictureBox::Cls() {
    QImage &image = surface();
    paintBackground(image, image.rect());
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    update();
}

void PictureBox::fillRectangle(double left, double top, double width, double height, const QColor &color) {
    QPainter(&surface()).fillRect(toPixels(left, top, width, height), color);
    update();
}

void PictureBox::PaintPicture(const QImage &picture, double left, double top, double width, double height) {
    if (picture.isNull()) return;
    QPainter painter(&surface());
    if (width <= 0 || height <= 0)
        painter.drawImage(toPixel(left, top), picture);
    else
        painter.drawImage(toPixels(left, top, width, height), picture);
    update();
}

void PictureBox::PaintPicture(const QImage &picture, double left, double top, double width, double height,
                              const QRectF &source, QPainter::CompositionMode mode) {
    if (picture.isNull()) return;
    QImage part = picture;
    if (!source.isNull()) {
        const QRect pixels(
            QPoint(toPixels(source.left(), Qt::Horizontal), toPixels(source.top(), Qt::Vertical)),
            QSize(toPixels(source.width(), Qt::Horizontal), toPixels(source.height(), Qt::Vertical)));
        // A part reaching past the picture is drawn with its outside black,
        // within the bounds of any drawing surface.
        const QRect wanted = pixels.normalized();
        part = picture.copy(QRect(wanted.topLeft(), boundedSurfaceSize(wanted.size())));
    }
    const QPoint corner = toPixel(left, top);
    QSize size = part.size();
    if (width != 0) size.setWidth(toPixels(width, Qt::Horizontal));
    if (height != 0) size.setHeight(toPixels(height, Qt::Vertical));
    if (size.width() < 0 || size.height() < 0) part = part.mirrored(size.width() < 0, size.height() < 0);
    // A negative width or height draws leftwards or upwards from the corner.
    const QRect target =
        QRect(corner, QSize(std::abs(size.width()), std::abs(size.height())))
            .translated(size.width() < 0 ? size.width() : 0, size.height() < 0 ? size.height() : 0);
    QPainter painter(&surface());
    painter.setCompositionMode(mode);
    painter.drawImage(target, part.convertToFormat(QImage::Format_RGB32));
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
    return surface().copy(QRect(QPoint(0, 0), boundedSurfaceSize(innerRect().size())));
}

PictureBox *PictureBox::cloneSettings() const {
    auto *copy = new PictureBox(parentWidget());
    copy->copyControlSettings(*this);
    copy->borderStyle_ = borderStyle_;
    copy->appearance_ = appearance_;
    copy->backColor_ = backColor_;
    copy->scaleMode_ = scaleMode_;
    copy->scaleLeft_ = scaleLeft_;
    copy->scaleTop_ = scaleTop_;
    copy->userWidth_ = userWidth_;
    copy->userHeight_ = userHeight_;
    copy->autoSize_ = autoSize_;
    copy->DrawWidth = DrawWidth;
    copy->foreColor_ = foreColor_;
    copy->setPicture(picture_);
    return copy;
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inner = innerRect();
    paintBorder(painter, rect(), palette(), borderStyle_, appearance_);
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
