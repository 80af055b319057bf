#include "core/HotspotGeometry.h"

#include "automation/Variant.h"
#include "automation/VbError.h"

#include <algorithm>

namespace {

// The file's unit: 15 per pixel.
constexpr double kUnitsPerPixel = 15;
// The element sits this many pixels inside the stored rectangle.
constexpr double kInsetPixels = 2;

int wholeTwips(double twips) {
    const double whole = automation::roundHalfEven(twips);
    if (!(whole >= INT32_MIN && whole <= INT32_MAX)) throw automation::VbError(automation::errc::kOverflow);
    return static_cast<int>(whole);
}

} // namespace

QPoint HotspotElementCorner(double left, double top, int twipsPerPixel) {
    const double t = twipsPerPixel;
    return QPoint(wholeTwips(left * t / kUnitsPerPixel + kInsetPixels * t),
                  wholeTwips(top * t / kUnitsPerPixel + kInsetPixels * t));
}

HotspotRectangle HotspotElementRectangle(double left, double top, double width, double height,
                                         int twipsPerPixel) {
    const double t = twipsPerPixel;
    const QPoint corner = HotspotElementCorner(left, top, twipsPerPixel);
    HotspotRectangle r;
    r.left = corner.x();
    r.top = corner.y();
    r.width = std::max(1, wholeTwips(width * t / kUnitsPerPixel - 2 * kInsetPixels * t));
    r.height = std::max(1, wholeTwips(height * t / kUnitsPerPixel - 2 * kInsetPixels * t));
    return r;
}
