#include "forms/ShapeControl.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {

QPen borderPen(const BorderSettings &border) {
    static const Qt::PenStyle styles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    const int style = border.style >= 0 && border.style <= vbBSInsideSolid ? border.style : vbBSSolid;
    if (style == vbTransparent) return QPen(Qt::NoPen);
    // The toolkit draws patterned borders one pixel wide only.
    const int width = style == vbBSSolid || style == vbBSInsideSolid ? border.width : 1;
    QPen pen(border.color, width, styles[style], Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

ShapeControl::ShapeControl(QWidget *parent) : WindowlessControl(parent) {}

void ShapeControl::setShape(int shape) {
    shape_ = shape;
    update();
}

void ShapeControl::setFillColor(const QColor &color) {
    fillColor_ = color;
    update();
}

void ShapeControl::setFillStyle(int style) {
    fillStyle_ = style;
    update();
}

void ShapeControl::setBackColor(const QColor &color) {
    backColor_ = color;
    update();
}

void ShapeControl::setBackStyle(int style) {
    backStyle_ = style;
    update();
}

void ShapeControl::setBorder(const BorderSettings &border) {
    border_ = border;
    update();
}

ShapeControl *ShapeControl::cloneSettings() const {
    // Made outside the container: copyControlSettings places it there.
    auto *copy = new ShapeControl;
    copy->copyControlSettings(*this);
    copy->shape_ = shape_;
    copy->fillColor_ = fillColor_;
    copy->fillStyle_ = fillStyle_;
    copy->backColor_ = backColor_;
    copy->backStyle_ = backStyle_;
    copy->border_ = border_;
    return copy;
}

void ShapeControl::paintEvent(QPaintEvent *) {
    QRectF area = rect();
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // The border lies inside the control: its pen runs half its width in.
    const QPen pen = borderPen(border_);
    const qreal inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    area.adjust(inset, inset, -inset, -inset);
    QPainterPath outline;
    const qreal radius = std::min(area.width(), area.height()) / 6;
    switch (shape_) {
        case vbShapeOval:
        case vbShapeCircle: outline.addEllipse(area); break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare: outline.addRoundedRect(area, radius, radius); break;
        default: outline.addRect(area);
    }
    QPainter painter(this);
    if (backStyle_ == 1) painter.fillPath(outline, backColor_);
    static const Qt::BrushStyle hatches[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                             Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    if (fillStyle_ >= vbFSSolid && fillStyle_ <= vbDiagonalCross && fillStyle_ != vbFSTransparent)
        painter.fillPath(outline, QBrush(fillColor_, hatches[fillStyle_]));
    painter.strokePath(outline, pen);
}

} // namespace forms
