#pragma once

#include "forms/ControlBorder.h"
#include "forms/WindowlessControl.h"

#include <QImage>

namespace forms {

// The windowless image: shows its Picture at natural size from the top-left
// corner, or stretched to its own size when Stretch is on. Without Stretch,
// setting a picture sizes the control to the picture (in pixels). Without a
// picture it is transparent but still takes the mouse, which is how
// invisible click areas are made.
class ImageControl : public WindowlessControl {
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    const QImage &Picture() const { return picture_; }
    void setPicture(const QImage &picture); // a null image clears it
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    int BorderStyle() const { return borderStyle_; } // 0 none, 1 fixed single (a sunken edge)
    void setBorderStyle(int borderStyle);
    int Appearance() const { return appearance_; } // vbFlat or vb3D, the border's look
    void setAppearance(int appearance);

    // A new hidden image with this one's settings, in the same container (the
    // factory of control arrays).
    ImageControl *cloneSettings() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();
    QImage picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
    int appearance_ = vb3D;
};

} // namespace forms
