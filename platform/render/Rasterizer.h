#pragma once

#include <QImage>

#include <span>

namespace render {

// A vertex in clip space with its texture coordinates.
struct ClipVertex {
    float x = 0, y = 0, z = 0, w = 0;
    float u = 0, v = 0;
};

// A texture as the rasterizer samples it: point sampling with wrap
// addressing. A default-made view has no texels and samples white.
class TextureView {
public:
    TextureView() = default;
    explicit TextureView(const QImage &image);

    bool isNull() const { return texels_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    QRgb sample(int column, int row) const {
        return texels_[wrap(row, height_, heightMask_) * stride_ + wrap(column, width_, widthMask_)];
    }
    // Power-of-two sizes wrap by masking: the masks, else -1.
    int widthMask() const { return widthMask_; }
    int heightMask() const { return heightMask_; }
    int stride() const { return stride_; }
    const QRgb *texels() const { return texels_; }

private:
    static int wrap(int i, int size, int mask) {
        if (mask >= 0) return i & mask;
        const int r = i % size;
        return r < 0 ? r + size : r;
    }
    const QRgb *texels_ = nullptr;
    int width_ = 0, height_ = 0;
    int stride_ = 0;     // in texels
    int widthMask_ = -1; // size - 1 for a power of two, else -1
    int heightMask_ = -1;
};

// The render target's pixels, taken once for many triangles.
struct TargetView {
    explicit TargetView(QImage &image);
    QRgb *bits;
    int stride; // in pixels
    int width, height;
};

// Clips a convex polygon of three or four corners (a triangle, or a flat
// quadrilateral whose texture coordinates vary linearly over it) to the view
// volume (-w <= x <= w, -w <= y <= w, 0 <= z), projects it onto the whole
// target, drops it when it appears counter-clockwise, and fills it with
// perspective-correct texture coordinates. Pixel centres lie at half-pixel
// positions; a pixel belongs to a polygon when its centre lies inside or on
// its top or left edge, so that polygons sharing an edge never overlap or
// leave gaps.
void drawClippedPolygon(const TargetView &target, const TextureView &texture,
                        std::span<const ClipVertex> corners);

} // namespace render
