#pragma once

#include "forms/Control.h"
#include "forms/ControlBorder.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <optional>

namespace forms {

// Scale units of a picture box: vbUser is a scale of the script's own
// (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight); vbHimetric only converts.
inline constexpr int vbUser = 0;
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;
inline constexpr int vbCharacters = 4;
inline constexpr int vbInches = 5;
inline constexpr int vbMillimeters = 6;
inline constexpr int vbCentimeters = 7;
inline constexpr int vbHimetric = 8;

// Twips in one unit of a fixed scale (vbTwips ... vbHimetric) across or down
// the screen (characters are 120 twips wide and 240 high).
double twipsPerUnit(int scaleMode, Qt::Orientation direction);

// The windowed picture box. What it shows is one persistent image: the back
// colour, the Picture at natural size from the top-left corner, and every
// drawing made since the last Cls, in that order. The image keeps its
// content when the box shrinks and grows again, and newly exposed parts show
// the back colour and the picture. Child controls are drawn over it.
// Coordinates of the drawing operations are in the box's scale (twips by
// default) in its inner area (inside the border). A fixed scale starts at 0, 0
// and keeps its unit when the box is resized; a user scale keeps its
// ScaleWidth and ScaleHeight, its unit growing and shrinking with the box.
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    // Gives the controls a script lent it back to their homes
    // (LentControls.h), however the box goes.
    ~PictureBox() override;

    const QImage &Picture() const { return picture_; }
    void setPicture(const QImage &picture); // clears drawings, as Cls
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor &color);          // clears drawings, as Cls
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single
    void setBorderStyle(int borderStyle);
    int Appearance() const { return appearance_; } // vbFlat or vb3D, the border's look
    void setAppearance(int appearance);

    // With AutoSize a new Picture sizes the box to it (border included).
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    int ScaleMode() const { return scaleMode_; } // vbTwips (the default)
    // A fixed scale from vbTwips to vbCentimeters, or vbUser to keep the
    // present scale as the user scale.
    void setScaleMode(int scaleMode);
    // The scale: the coordinates of the inner area's top-left corner and
    // its size. Setting any of them makes the scale a user scale; a width or
    // height of 0 is refused (false).
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double left);
    void setScaleTop(double top);
    bool setScaleWidth(double width);
    bool setScaleHeight(double height);
    // Scale units in one pixel, across and down.
    double unitsPerPixel(Qt::Orientation direction) const;
    // A position in the scale as a pixel of the inner area.
    QPoint toPixel(double x, double y) const;

    // The colour of the drawing at a position in the scale; none outside it.
    std::optional<QColor> Point(double x, double y) const;
    // Sets a point (a dot DrawWidth pixels wide) in a colour, and moves the
    // print position there.
    void PSet(double x, double y, const QColor &color);
    int DrawWidth = 1; // pixels

    // Text output: Print draws one line at (CurrentX, CurrentY) in ForeColor
    // and the widget's font, then moves CurrentY down one text line and
    // CurrentX back to the scale's left edge.
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor &color) { foreColor_ = color; }
    double CurrentX = 0;
    double CurrentY = 0;
    void Print(const QString &line);

    // Erases the drawings (back colour and picture only) and puts the print
    // position back to the scale's top-left corner.
    void Cls();
    // A filled rectangle (the toolkit's Line ... BF).
    void fillRectangle(double left, double top, double width, double height, const QColor &color);
    // Draws a picture at a position; a width or height of 0 or less means the
    // picture's own size, otherwise the picture is stretched to it.
    void PaintPicture(const QImage &picture, double left, double top, double width = 0, double height = 0);
    // The full form: the part `source` of the picture (in the scale's units
    // from the picture's corner; a null one for all of it) drawn at the
    // destination, stretched to a width and height that are not 0 and
    // mirrored for a negative one, and combined with the drawing by `mode`
    // (the toolkit's raster operations).
    void PaintPicture(const QImage &picture, double left, double top, double width, double height,
                      const QRectF &source, QPainter::CompositionMode mode);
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
    void fitToPicture();
    void paintBackground(QImage &target, const QRect &area) const;
    int toPixels(double scaleUnits, Qt::Orientation direction) const;
    QRect toPixels(double left, double top, double width, double height) const;
    mutable QImage image_; // never smaller than any inner size the box has had
    QImage picture_;
    QColor backColor_;
    int borderStyle_ = 1;
    int appearance_ = vb3D;
    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double userWidth_ = 0; // the scale size of a user scale
    double userHeight_ = 0;
    bool autoSize_ = false;
    QColor foreColor_{Qt::black};
};

} // namespace forms
