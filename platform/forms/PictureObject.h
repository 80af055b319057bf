#pragma once

#include <QImage>
#include <QString>

#include "automation/MemberTable.h"

// The picture object that LoadPicture gives scripts: the image, its size in
// HIMETRIC units (hundredths of a millimetre) as picture objects report it,
// its kind and a handle that is 0 for the empty picture.
namespace forms {

class PictureObject : public automation::Scriptable<PictureObject> {
public:
    explicit PictureObject(QImage image);
    static const automation::MemberTable<PictureObject> &members();

    const QImage &image() const { return image_; }
    std::int32_t width() const;
    std::int32_t height() const;
    std::int16_t type() const;
    std::int32_t handle() const;

private:
    QImage image_;
};

// HIMETRIC to twips and pixels and back, at the screen's TwipsPerPixel (a
// picture's pixels stay whole pixels through both conversions).
std::int32_t pixelsToHimetric(int pixels);
std::int32_t himetricToTwips(std::int32_t himetric);
std::int32_t himetricToPixels(std::int32_t himetric);

// The picture in the file (any format Qt reads): "" gives the empty picture,
// a missing file raises 53 and one that holds no picture 481.
automation::ObjectRef loadPictureFile(const QString &fileName);

// Makes LoadPicture in scripts load pictures with loadPictureFile.
void installPictureLoader();

} // namespace forms
