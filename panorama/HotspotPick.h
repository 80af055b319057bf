#pragma once

#include "panorama/Camera.h"

#include <cstdint>
#include <vector>

namespace panorama {

// One element of the host's hotspot image array as the pick reads it, in
// twips of the panorama picture.
struct HotspotElement {
    int index = 0;
    bool visible = false;
    double left = 0, top = 0, width = 0, height = 0;
};

// The picture row (in twips) where the centre of the view meets the wall at
// this stored pitch.
double VerticalAngleToPictureY(float pitch, int32_t cylinderHeight, int32_t pictureHeightTwips);

// The picture point under the centre of the view, in whole twips.
struct PicturePoint {
    double x = 0, y = 0;
};
PicturePoint pickPoint(const CameraAngles &angles, int32_t cylinderHeight, int32_t pictureWidthTwips,
                       int32_t pictureHeightTwips);

// The index of the last visible element above index 0 whose rectangle holds
// the point strictly inside; 0 when none does.
int pickHotspot(const std::vector<HotspotElement> &elements, const PicturePoint &point);

} // namespace panorama
