#pragma once

#include <QPoint>

// Where a hotspot's element goes, in twips. The file stores the rectangle at
// 15 units per pixel; the element sits 2 pixels inside it on every side, and
// its width and height are whole twips, at least 1. Every kind of hotspot is
// placed from it: plain and looping-video hotspots take the whole rectangle,
// animated ones its top left corner.
struct HotspotRectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Throws automation::VbError Overflow for a value beyond 32-bit twips.
HotspotRectangle HotspotElementRectangle(double left, double top, double width, double height,
                                         int twipsPerPixel);
// The top left corner alone (left and top of the rectangle above).
QPoint HotspotElementCorner(double left, double top, int twipsPerPixel);
