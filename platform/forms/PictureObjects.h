#pragma once

#include "automation/MemberTable.h"
#include "forms/PictureBox.h"

#include <QImage>
#include <QPointer>

namespace forms {

// A picture as scripts hold it (the toolkit's picture object): an image and
// its size in HIMETRIC units (hundredths of a millimetre), which is how
// pictures report their size.
class StdPictureObject : public automation::Scriptable<StdPictureObject> {
public:
    explicit StdPictureObject(QImage image) : image_(std::move(image)) {}

    const QImage &image() const { return image_; }
    int32_t widthHimetric() const;
    int32_t heightHimetric() const;

    static const automation::MemberTable<StdPictureObject> &members();

private:
    QImage image_;
};

// HIMETRIC to twips and back, at the screen's TwipsPerPixel (a picture's
// pixels stay whole pixels through both conversions).
int32_t pixelsToHimetric(int pixels);
int32_t himetricToTwips(int32_t himetric);
int32_t himetricToPixels(int32_t himetric);

// A picture box as scripts hold it. The box belongs to its Qt parent; once it
// is gone every member raises 424 (Object required). Its Picture is a
// StdPictureObject, its sizes are twips.
class PictureBoxObject : public automation::Scriptable<PictureBoxObject> {
public:
    explicit PictureBoxObject(PictureBox *box) : box_(box) {}

    PictureBox *box() const { return box_; }
    // The box, or 424 when it has been destroyed.
    PictureBox &live() const;

    static const automation::MemberTable<PictureBoxObject> &members();

private:
    QPointer<PictureBox> box_;
};

} // namespace forms
