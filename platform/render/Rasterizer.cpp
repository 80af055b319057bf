#include "render/Rasterizer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {

// A clipped quadrilateral has at most 4 + 5 corners: each plane adds at most one.
constexpr int kMaxPolygon = 9;

struct Polygon {
    ClipVertex corners[kMaxPolygon];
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

// The first pixel whose centre lies at or after the edge: ceil(edge - 0.5).
int firstCentreAtOrAfter(float edge) {
    const float centre = edge - 0.5f;
    const int truncated = static_cast<int>(centre);
    return static_cast<float>(truncated) < centre ? truncated + 1 : truncated;
}

// An edge walked from its upper to its lower corner. Both triangles that
// share an edge see the same corners in the same order, so they find the same
// x on every row.
struct Edge {
    float x0 = 0, y0 = 0, slope = 0;
    Edge() = default;
    Edge(const ScreenVertex &upper, const ScreenVertex &lower)
        : x0(upper.x), y0(upper.y), slope((lower.x - upper.x) / (lower.y - upper.y)) {}
    float xAt(float y) const { return x0 + (y - y0) * slope; }
};

// One run of pixels of a row: the attributes (1/w, u/w, v/w) at its first
// pixel and their change per pixel. Pixel k takes start + step * k, computed
// afresh for each pixel, so that the four-at-a-time path gives exactly the
// pixels of the one-at-a-time path.
struct Span {
    float start[3];
    float step[3];
};

void sampleSpanOneByOne(QRgb *out, int from, int count, const Span &span, const TextureView &texture) {
    const float texWidth = static_cast<float>(texture.width()),
                texHeight = static_cast<float>(texture.height());
    for (int k = from; k < count; ++k) {
        const float position = static_cast<float>(k);
        const float w = 1.0f / (span.start[0] + span.step[0] * position);
        const float uOverW = span.start[1] + span.step[1] * position;
        const float vOverW = span.start[2] + span.step[2] * position;
        out[k] = texture.sample(floorToInt(uOverW * w * texWidth), floorToInt(vOverW * w * texHeight));
    }
}

#if defined(__SSE2__)
// Floor of four values, as floorToInt takes it.
__m128i floorFour(__m128 value) {
    const __m128i truncated = _mm_cvttps_epi32(value);
    const __m128 above = _mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), value);
    return _mm_add_epi32(truncated, _mm_castps_si128(above));
}

// Four pixels at a time where the texture wraps by masking; the division and
// products are the same IEEE single-precision operations, lane by lane.
void sampleSpan(QRgb *out, int count, const Span &span, const TextureView &texture) {
    if (texture.widthMask() < 0 || texture.heightMask() < 0) {
        sampleSpanOneByOne(out, 0, count, span, texture);
        return;
    }
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 texWidth = _mm_set1_ps(static_cast<float>(texture.width()));
    const __m128 texHeight = _mm_set1_ps(static_cast<float>(texture.height()));
    const __m128i widthMask = _mm_set1_epi32(texture.widthMask());
    const __m128i heightMask = _mm_set1_epi32(texture.heightMask());
    const __m128 start0 = _mm_set1_ps(span.start[0]), step0 = _mm_set1_ps(span.step[0]);
    const __m128 start1 = _mm_set1_ps(span.start[1]), step1 = _mm_set1_ps(span.step[1]);
    const __m128 start2 = _mm_set1_ps(span.start[2]), step2 = _mm_set1_ps(span.step[2]);
    const QRgb *texels = texture.texels();
    const int stride = texture.stride();
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const __m128 position = _mm_cvtepi32_ps(_mm_setr_epi32(k, k + 1, k + 2, k + 3));
        const __m128 w = _mm_div_ps(one, _mm_add_ps(start0, _mm_mul_ps(step0, position)));
        const __m128 uOverW = _mm_add_ps(start1, _mm_mul_ps(step1, position));
        const __m128 vOverW = _mm_add_ps(start2, _mm_mul_ps(step2, position));
        alignas(16) int columns[4], rows[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(columns),
                        _mm_and_si128(floorFour(_mm_mul_ps(_mm_mul_ps(uOverW, w), texWidth)), widthMask));
        _mm_store_si128(reinterpret_cast<__m128i *>(rows),
                        _mm_and_si128(floorFour(_mm_mul_ps(_mm_mul_ps(vOverW, w), texHeight)), heightMask));
        for (int lane = 0; lane < 4; ++lane)
            out[k + lane] = texels[rows[lane] * stride + columns[lane]];
    }
    sampleSpanOneByOne(out, k, count, span, texture);
}
#else
void sampleSpan(QRgb *out, int count, const Span &span, const TextureView &texture) {
    sampleSpanOneByOne(out, 0, count, span, texture);
}
#endif

// Fills a convex polygon given clockwise on the screen. Each row's span runs
// between the two edges that cross the row's centre line; an edge covers the
// rows whose centres lie from its upper corner (included) to its lower one
// (excluded).
void fillConvexPolygon(const TargetView &target, const TextureView &texture, const ScreenVertex *corners,
                       int count) {
    // The attribute gradients, from the largest triangle of the polygon's fan.
    int widest = 1;
    float area = 0.0f;
    const ScreenVertex &p0 = corners[0];
    for (int i = 1; i + 1 < count; ++i) {
        const ScreenVertex &p1 = corners[i], &p2 = corners[i + 1];
        const float fanArea = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        if (fanArea > area) {
            area = fanArea;
            widest = i;
        }
    }
    if (!(area > 0.0f)) return;
    const ScreenVertex &p1 = corners[widest], &p2 = corners[widest + 1];
    float dx[3], dy[3];
    for (int i = 0; i < 3; ++i) {
        const float d1 = p1.a[i] - p0.a[i], d2 = p2.a[i] - p0.a[i];
        dx[i] = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area;
        dy[i] = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area;
    }

    float top = corners[0].y, bottom = corners[0].y;
    Edge edges[kMaxPolygon];
    float edgeTop[kMaxPolygon], edgeBottom[kMaxPolygon];
    int edgeCount = 0;
    for (int i = 0; i < count; ++i) {
        const ScreenVertex &a = corners[i], &b = corners[(i + 1) % count];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue; // a flat edge bounds no row
        const bool down = a.y < b.y;
        edges[edgeCount] = down ? Edge(a, b) : Edge(b, a);
        edgeTop[edgeCount] = down ? a.y : b.y;
        edgeBottom[edgeCount] = down ? b.y : a.y;
        ++edgeCount;
    }

    const int firstRow = std::max(0, firstCentreAtOrAfter(top));
    const int endRow = std::min(target.height, firstCentreAtOrAfter(bottom));
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (int e = 0; e < edgeCount; ++e) {
            if (y < edgeTop[e] || y >= edgeBottom[e]) continue;
            const float x = edges[e].xAt(y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left <= right)) continue;
        const int first = std::max(0, firstCentreAtOrAfter(left));
        const int end = std::min(target.width, firstCentreAtOrAfter(right));
        if (first >= end) continue;

        QRgb *out = target.bits + std::ptrdiff_t(row) * target.stride;
        if (texture.isNull()) {
            std::fill(out + first, out + end, 0xffffffffu);
            continue;
        }
        const float fx = static_cast<float>(first) + 0.5f - p0.x, fy = y - p0.y;
        const Span span{{p0.a[0] + dx[0] * fx + dy[0] * fy, p0.a[1] + dx[1] * fx + dy[1] * fy,
                         p0.a[2] + dx[2] * fx + dy[2] * fy},
                        {dx[0], dx[1], dx[2]}};
        sampleSpan(out + first, end - first, span, texture);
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

TargetView::TargetView(QImage &image)
    : bits(reinterpret_cast<QRgb *>(image.bits())),
      stride(static_cast<int>(image.bytesPerLine() / sizeof(QRgb))), width(image.width()),
      height(image.height()) {}

void drawClippedPolygon(const TargetView &target, const TextureView &texture,
                        std::span<const ClipVertex> corners) {
    Polygon polygon;
    for (const ClipVertex &corner : corners)
        polygon.corners[polygon.count++] = corner;
    for (Plane plane : {Plane::Near, Plane::Left, Plane::Right, Plane::Bottom, Plane::Top}) {
        polygon = clipAgainst(polygon, plane);
        if (polygon.count < 3) return;
    }

    const float halfWidth = static_cast<float>(target.width) * 0.5f;
    const float halfHeight = static_cast<float>(target.height) * 0.5f;
    ScreenVertex screen[kMaxPolygon];
    for (int i = 0; i < polygon.count; ++i) {
        const ClipVertex &c = polygon.corners[i];
        if (!(c.w > 0.0f)) return;
        const float invW = 1.0f / c.w;
        screen[i] = {(c.x * invW + 1.0f) * halfWidth,
                     (1.0f - c.y * invW) * halfHeight,
                     {invW, c.u * invW, c.v * invW}};
    }
    fillConvexPolygon(target, texture, screen, polygon.count);
}

} // namespace render
