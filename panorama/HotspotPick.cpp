#include "panorama/HotspotPick.h"

#include "automation/Variant.h"

#include <cmath>

namespace panorama {

namespace {
constexpr double kPickRadius = 100.0;
}

double VerticalAngleToPictureY(float pitch, int32_t cylinderHeight, int32_t pictureHeightTwips) {
    const double height = cylinderHeight;
    return (1.0 - (kPickRadius * std::tan(6.283184 - pitch) + height / 2.0) / height) * pictureHeightTwips;
}

PicturePoint pickPoint(const CameraAngles &angles, int32_t cylinderHeight, int32_t pictureWidthTwips,
                       int32_t pictureHeightTwips) {
    return {
        automation::roundHalfEven(angles.yaw * static_cast<double>(pictureWidthTwips) / 6.283184),
        automation::roundHalfEven(VerticalAngleToPictureY(angles.pitch, cylinderHeight, pictureHeightTwips))};
}

int pickHotspot(const std::vector<HotspotElement> &elements, const PicturePoint &point) {
    int hit = 0;
    for (const HotspotElement &e : elements) {
        if (!e.visible || e.index <= 0) continue;
        if (e.left < point.x && point.x < e.left + e.width && e.top < point.y && point.y < e.top + e.height)
            hit = e.index;
    }
    return hit;
}

} // namespace panorama
