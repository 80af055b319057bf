#include "forms/PictureObject.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "forms/CursorFile.h"
#include "forms/Twips.h"
#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"
#include "vbscript/builtins/Builtins.h"

namespace forms {
namespace {

constexpr std::int16_t kPictureNone = 0;
constexpr std::int16_t kPictureBitmap = 1;

constexpr double kHimetricPerInch = 2540.0;
constexpr double kTwipsPerInch = 1440.0;

double pixelsPerInch() {
    return kTwipsPerInch / TwipsPerPixel();
}

} // namespace

std::int32_t pixelsToHimetric(int pixels) {
    return static_cast<std::int32_t>(std::lround(pixels * kHimetricPerInch / pixelsPerInch()));
}

std::int32_t himetricToTwips(std::int32_t himetric) {
    return static_cast<std::int32_t>(std::lround(himetric * kTwipsPerInch / kHimetricPerInch));
}

std::int32_t himetricToPixels(std::int32_t himetric) {
    return static_cast<std::int32_t>(std::lround(himetric * pixelsPerInch() / kHimetricPerInch));
}

PictureObject::PictureObject(QImage image) : image_(std::move(image)) {}

const automation::MemberTable<PictureObject> &PictureObject::members() {
    using P = PictureObject;
    static const auto table = automation::MemberTable<P>(QStringLiteral("Picture"))
                                  .property(QStringLiteral("Handle"), [](const P &p) { return p.handle(); })
                                  .asDefault()
                                  .property(QStringLiteral("Width"), [](const P &p) { return p.width(); })
                                  .property(QStringLiteral("Height"), [](const P &p) { return p.height(); })
                                  .property(QStringLiteral("Type"), [](const P &p) { return p.type(); });
    return table;
}

std::int32_t PictureObject::width() const {
    return pixelsToHimetric(image_.width());
}

std::int32_t PictureObject::height() const {
    return pixelsToHimetric(image_.height());
}

std::int16_t PictureObject::type() const {
    return image_.isNull() ? kPictureNone : kPictureBitmap;
}

// Any non-zero number identifies a loaded picture to scripts that test for one.
std::int32_t PictureObject::handle() const {
    return image_.isNull() ? 0 : static_cast<std::int32_t>(image_.cacheKey() & 0x7FFFFFFF) | 1;
}

automation::ObjectRef loadPictureFile(const QString &fileName) {
    if (fileName.isEmpty()) return automation::makeRef<PictureObject>(QImage());
    const QString path = sys::resolveExisting(fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw automation::VbError(automation::errc::kFileNotFound);
    sys::refuseFileLargerThan(path, sys::kLargestPictureFileBytes, automation::errc::kInvalidPicture);
    QImage image(path);
    if (image.isNull()) throw automation::VbError(automation::errc::kInvalidPicture);
    // A pointer file keeps the point that points, for a mouse icon made of it.
    QFile file(path);
    if (!sys::isFileLargerThan(path, sys::kLargestPointerFileBytes) && file.open(QIODevice::ReadOnly))
        if (const std::optional<CursorPicture> pointer = readCursorFile(file.readAll()))
            image.setOffset(pointer->hotSpot);
    return automation::makeRef<PictureObject>(std::move(image));
}

void installPictureLoader() {
    vbscript::builtins::setPictureLoader(loadPictureFile);
}

} // namespace forms
