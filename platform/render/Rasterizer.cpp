#include "render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// A clipped triangle has at most 3 + 5 corners: each plane adds at most one.
constexpr int maxPolygon = 8;

struct Polygon {
    ClipVertex corners[maxPolygon];
    int count = 0;
};

// One plane of the view volume: a corner lies inside when its signed
// distance is not negative.
enum class Plane { Near, Left, Right, Bottom, Top };

float distanceTo(Plane plane, const ClipVertex &v) {
    switch (plane) {
        case Plane::Near: return v.z;
        case Plane::Left: return v.x + v.w;
        case Plane::Right: return v.w - v.x;
        case Plane::Bottom: return v.y + v.w;
        case Plane::Top: return v.w - v.y;
    }
    return 0.0f;
}

ClipVertex between(const ClipVertex &a, const ClipVertex &b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

Polygon clipAgainst(const Polygon &in, Plane plane) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const ClipVertex &a = in.corners[i];
        const ClipVertex &b = in.corners[(i + 1) % in.count];
        const float da = distanceTo(plane, a), db = distanceTo(plane, b);
        if (da >= 0.0f) out.corners[out.count++] = a;
        // The crossing is computed from the inside corner whichever way the
        // edge is walked, so that two triangles sharing the edge meet at the
        // same point and leave no gap between them.
        if (da >= 0.0f && db < 0.0f) out.corners[out.count++] = between(a, b, da / (da - db));
        if (da < 0.0f && db >= 0.0f) out.corners[out.count++] = between(b, a, db / (db - da));
    }
    return out;
}

// A corner on the screen: position in pixels and the three attributes that
// vary linearly across the screen (1/w, u/w, v/w).
struct ScreenVertex {
    float x, y;
    float a[3];
};

int floorToInt(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

int firstCentreAtOrAfter(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

float edgeX(const ScreenVertex &a, const ScreenVertex &b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

void fillTriangle(QImage &target, const TextureView &texture, ScreenVertex p0, ScreenVertex p1,
                  ScreenVertex p2) {
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(area > 0.0f)) return; // counter-clockwise on the screen, or degenerate

    float dx[3], dy[3];
    for (int i = 0; i < 3; ++i) {
        const float d1 = p1.a[i] - p0.a[i], d2 = p2.a[i] - p0.a[i];
        dx[i] = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area;
        dy[i] = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area;
    }
    const ScreenVertex origin = p0;

    if (p1.y < p0.y) std::swap(p0, p1);
    if (p2.y < p0.y) std::swap(p0, p2);
    if (p2.y < p1.y) std::swap(p1, p2);

    const int width = target.width(), height = target.height();
    const int firstRow = std::max(0, firstCentreAtOrAfter(p0.y));
    const int endRow = std::min(height, firstCentreAtOrAfter(p2.y));
    const int texWidth = texture.width(), texHeight = texture.height();
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float xLong = edgeX(p0, p2, y);
        const float xShort = y < p1.y ? edgeX(p0, p1, y) : edgeX(p1, p2, y);
        const int first = std::max(0, firstCentreAtOrAfter(std::min(xLong, xShort)));
        const int end = std::min(width, firstCentreAtOrAfter(std::max(xLong, xShort)));
        if (first >= end) continue;

        auto *out = reinterpret_cast<QRgb *>(target.scanLine(row));
        if (texture.isNull()) {
            std::fill(out + first, out + end, 0xffffffffu);
            continue;
        }
        const float fx = static_cast<float>(first) + 0.5f - origin.x, fy = y - origin.y;
        float invW = origin.a[0] + dx[0] * fx + dy[0] * fy;
        float uOverW = origin.a[1] + dx[1] * fx + dy[1] * fy;
        float vOverW = origin.a[2] + dx[2] * fx + dy[2] * fy;
        for (int x = first; x < end; ++x) {
            const float w = 1.0f / invW;
            const int column = floorToInt(uOverW * w * static_cast<float>(texWidth));
            const int texRow = floorToInt(vOverW * w * static_cast<float>(texHeight));
            out[x] = texture.sample(column, texRow);
            invW += dx[0];
            uOverW += dx[1];
            vOverW += dx[2];
        }
    }
}

} // namespace

TextureView::TextureView(const QImage &image)
    : texels_(reinterpret_cast<const QRgb *>(image.constBits())), width_(image.width()),
      height_(image.height()), stride_(static_cast<int>(image.bytesPerLine() / sizeof(QRgb))),
      widthMask_((width_ & (width_ - 1)) == 0 ? width_ - 1 : -1),
      heightMask_((height_ & (height_ - 1)) == 0 ? height_ - 1 : -1) {
    if (width_ <= 0 || height_ <= 0) texels_ = nullptr;
}

void drawClippedTriangle(QImage &target, const TextureView &texture,
                         const std::array<ClipVertex, 3> &triangle) {
    Polygon polygon;
    for (const ClipVertex &corner : triangle)
        polygon.corners[polygon.count++] = corner;
    for (Plane plane : {Plane::Near, Plane::Left, Plane::Right, Plane::Bottom, Plane::Top}) {
        polygon = clipAgainst(polygon, plane);
        if (polygon.count < 3) return;
    }

    const float halfWidth = static_cast<float>(target.width()) * 0.5f;
    const float halfHeight = static_cast<float>(target.height()) * 0.5f;
    ScreenVertex screen[maxPolygon];
    for (int i = 0; i < polygon.count; ++i) {
        const ClipVertex &c = polygon.corners[i];
        if (!(c.w > 0.0f)) return;
        const float invW = 1.0f / c.w;
        screen[i] = {(c.x * invW + 1.0f) * halfWidth,
                     (1.0f - c.y * invW) * halfHeight,
                     {invW, c.u * invW, c.v * invW}};
    }
    for (int i = 1; i + 1 < polygon.count; ++i)
        fillTriangle(target, texture, screen[0], screen[i], screen[i + 1]);
}

} // namespace render
