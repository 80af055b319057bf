#pragma once

#include <QImage>

#include <array>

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

// Clips a triangle to the view volume (-w <= x <= w, -w <= y <= w, 0 <= z),
// projects it onto the whole target, drops it when it appears
// counter-clockwise, and fills it with perspective-correct texture
// coordinates. Pixel centres lie at half-pixel positions; a pixel belongs to
// a triangle when its centre lies inside or on its top or left edge, so that
// triangles sharing an edge never overlap or leave gaps.
void drawClippedTriangle(QImage &target, const TextureView &texture,
                         const std::array<ClipVertex, 3> &triangle);

} // namespace render
