#pragma once

#include "render/Vertex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace panorama {

// The cylinder wall: flat strips of four vertices, each drawn as one
// triangle strip whose two triangles face the centre.
using Strip = std::array<render::Vertex, 4>;

inline constexpr int kStripCount = 254;

struct CylinderSize {
    float x = 0, y = 0, z = 0;
};

// The ring of n + 2 vertices (slot 0 unused) on a circle of radius size.x in
// the horizontal plane, from angle 0 (direction +z) towards +x, with the
// texture's u running from 0 to 1 around it. n is at most 254.
std::vector<render::Vertex> BuildCylinderRing(const CylinderSize &size, int n);

// n strips between the ring at height size.y / 2 (the picture's top row) and
// at -size.y / 2 (its bottom row).
std::vector<Strip> BuildCylinder(const CylinderSize &size, int n);

// Moves the top and bottom edges of every strip to a new height.
void setStripHeights(std::vector<Strip> &strips, int32_t cylinderHeight);

} // namespace panorama
