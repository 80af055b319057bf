#include "panorama/Cylinder.h"

#include <cmath>

namespace panorama {

namespace {
render::Vertex MakeVertex(double x, double y, double z, float tu, float tv) {
    render::Vertex vertex;
    vertex.x = static_cast<float>(x);
    vertex.y = static_cast<float>(y);
    vertex.z = static_cast<float>(z);
    vertex.tu = tu;
    vertex.tv = tv;
    return vertex;
}
} // namespace

std::vector<render::Vertex> BuildCylinderRing(const CylinderSize &size, int n) {
    std::vector<render::Vertex> ring(n + 2);
    const double angleStep = 6.283184 / n;
    const float uStep = 1.0f / static_cast<float>(n);
    double angle = 0.0;
    float u = 0.0f;
    for (int k = 1; k <= n; ++k) {
        ring[k] = MakeVertex(size.x * std::sin(angle), 0.0, size.x * std::cos(angle), u, 1.0f);
        angle += angleStep;
        u += uStep;
    }
    angle = 6.283184;
    ring[n + 1] = MakeVertex(size.x * std::sin(angle), 0.0, size.x * std::cos(angle), 1.0f, 1.0f);
    return ring;
}

std::vector<Strip> BuildCylinder(const CylinderSize &size, int n) {
    const std::vector<render::Vertex> ring = BuildCylinderRing(size, n);
    const float top = size.y / 2.0f;
    std::vector<Strip> strips(n);
    for (int i = 0; i < n; ++i) {
        Strip &strip = strips[i];
        strip = {ring[i + 1], ring[i + 2], ring[i + 1], ring[i + 2]};
        strip[0].y = strip[1].y = top;
        strip[2].y = strip[3].y = -top;
        strip[0].tv = strip[1].tv = 0.0f;
        strip[2].tv = strip[3].tv = 1.0f;
    }
    return strips;
}

void setStripHeights(std::vector<Strip> &strips, int32_t cylinderHeight) {
    const float top = static_cast<float>(cylinderHeight) / 2.0f;
    for (Strip &strip : strips) {
        strip[0].y = strip[1].y = top;
        strip[2].y = strip[3].y = -top;
    }
}

} // namespace panorama
