#pragma once

#include "forms/Control.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace forms {

// Scale units of a picture box.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;

// The windowed picture box. What it shows is one persistent image: the back
// colour, the Picture at natural size from the top-left corner, and every
// drawing made since the last Cls, in that order. The image keeps its
// content when the box shrinks and grows again, and newly exposed parts show
// the back colour and the picture. Child controls are drawn over it.
// Coordinates of the drawing operations are in the box's scale unit (twips,
// or pixels with ScaleMode vbPixels) in its inner area (inside the border).
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &Picture() const { return picture_; }
    void setPicture(const QImage &picture); // clears drawings, as Cls
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor &color);          // clears drawings, as Cls
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int borderStyle);

    int ScaleMode() const { return scaleMode_; } // vbTwips (the default) or vbPixels
    void setScaleMode(int scaleMode);
    // Inner size in the scale unit.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Text output: Print draws one line at (CurrentX, CurrentY) in ForeColor
    // and the widget's font, then moves CurrentY down one text line and
    // CurrentX back to 0.
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor &color) { foreColor_ = color; }
    double CurrentX = 0;
    double CurrentY = 0;
    void Print(const QString &line);

    // Erases the drawings (back colour and picture only) and puts the print
    // position back to 0, 0.
    void Cls();
    // A filled rectangle (the toolkit's Line ... BF).
    void fillRectangle(int left, int top, int width, int height, const QColor &color);
    // Draws a picture at a position; a width or height of 0 or less means the
    // picture's own size, otherwise the picture is stretched to it.
    void PaintPicture(const QImage &picture, int left, int top, int width = 0, int height = 0);
    // Blends a picture onto the drawing from the top-left corner with one
    // constant alpha (0 to 255), as a fade from what the box shows to it.
    void BlendPicture(const QImage &picture, int alpha);
    // Covers the whole inner area with copies of a picture at natural size,
    // the first at the top-left corner.
    void tilePicture(const QImage &picture);

    // The persistent image at the box's current inner size.
    QImage Image() const;

    PictureBox *cloneSettings() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect innerRect() const;
    QImage &surface() const; // the persistent image, grown to the inner size
    void growImageTo(const QSize &size) const;
    void paintBackground(QImage &target, const QRect &area) const;
    int toPixels(double scaleUnits) const;
    QRect toPixels(int left, int top, int width, int height) const;
    mutable QImage image_; // never smaller than any inner size the box has had
    QImage picture_;
    QColor backColor_;
    int borderStyle_ = 1;
    int scaleMode_ = vbTwips;
    QColor foreColor_{Qt::black};
};

} // namespace forms
