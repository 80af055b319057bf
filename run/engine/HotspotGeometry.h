#pragma once

// Where a hotspot's element goes, in twips. The file stores the rectangle at
// 15 units per pixel; the element sits 2 pixels inside it on every side, and
// its width and height are whole twips, at least 1.
struct HotspotRectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

HotspotRectangle HotspotElementRectangle(double left, double top, double width, double height,
                                         int twipsPerPixel);
