#pragma once

#include "forms/WindowlessControl.h"

#include <QColor>

namespace forms {

// Values of Shape.
inline constexpr int vbShapeRectangle = 0;
inline constexpr int vbShapeSquare = 1;
inline constexpr int vbShapeOval = 2;
inline constexpr int vbShapeCircle = 3;
inline constexpr int vbShapeRoundedRectangle = 4;
inline constexpr int vbShapeRoundedSquare = 5;
// Values of FillStyle.
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;
inline constexpr int vbDiagonalCross = 7;
// Values of BorderStyle of shapes and lines.
inline constexpr int vbTransparent = 0;
inline constexpr int vbBSSolid = 1;
inline constexpr int vbBSInsideSolid = 6;

// What shapes and lines share: the border's colour, width in pixels and
// style (0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
// 6 inside solid).
struct BorderSettings {
    QColor color{Qt::black};
    int width = 1;
    int style = vbBSSolid;
};

// The pen that draws a border of these settings (Qt::NoPen for none).
QPen borderPen(const BorderSettings &border);

// The windowless shape: a rectangle, square, oval, circle or rounded one
// (Shape) within the control's rectangle, squares and circles centred. Its
// inside is painted with BackColor when BackStyle is 1 (opaque), then with
// FillColor in FillStyle (0 solid, 1 transparent, 2 to 7 hatches); the border
// goes round it.
class ShapeControl : public WindowlessControl {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget *parent = nullptr);

    int Shape() const { return shape_; }
    void setShape(int shape);
    QColor FillColor() const { return fillColor_; }
    void setFillColor(const QColor &color);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor &color);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    const BorderSettings &Border() const { return border_; }
    void setBorder(const BorderSettings &border);

    ShapeControl *cloneSettings() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int shape_ = vbShapeRectangle;
    QColor fillColor_{Qt::black};
    int fillStyle_ = vbFSTransparent;
    QColor backColor_{Qt::white};
    int backStyle_ = 0;
    BorderSettings border_;
};

} // namespace forms
