#include "engine/HotspotGeometry.h"

#include "automation/Variant.h"

#include <algorithm>

HotspotRectangle HotspotElementRectangle(double left, double top, double width, double height,
                                         int twipsPerPixel) {
    const double t = twipsPerPixel;
    auto wholeTwips = [](double twips) { return static_cast<int>(automation::roundHalfEven(twips)); };
    HotspotRectangle r;
    r.left = wholeTwips(left * t / 15 + 2 * t);
    r.top = wholeTwips(top * t / 15 + 2 * t);
    r.width = std::max(1, wholeTwips(width * t / 15 - 4 * t));
    r.height = std::max(1, wholeTwips(height * t / 15 - 4 * t));
    return r;
}
