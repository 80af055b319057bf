#include "render/Device.h"

#include "render/Rasterizer.h"

#include <array>

namespace render {

namespace {

// A strip of four corners whose two triangles make one flat parallelogram with
// texture coordinates linear over it (as every wall strip of the panorama
// is): drawn as one quadrilateral, it covers the same pixels with the same
// texels as its two triangles, in half the rows.
bool isFlatParallelogram(std::span<const Vertex> v) {
    return v.size() == 4 && v[0].x + v[3].x == v[1].x + v[2].x && v[0].y + v[3].y == v[1].y + v[2].y &&
           v[0].z + v[3].z == v[1].z + v[2].z && v[0].tu + v[3].tu == v[1].tu + v[2].tu &&
           v[0].tv + v[3].tv == v[1].tv + v[2].tv;
}

ClipVertex toClip(const Vertex &v, const Matrix &toClipSpace) {
    const Vector4 p = transformPoint(v.x, v.y, v.z, toClipSpace);
    return {p.x, p.y, p.z, p.w, v.tu, v.tv};
}

} // namespace

void Device::drawTriangleStrip(std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    const Matrix toClipSpace = multiply(view_, projection_);
    const TextureView texture = texture_ ? TextureView(texture_->image()) : TextureView();
    const TargetView target(target_->image());
    if (isFlatParallelogram(vertices)) {
        // Around the edge: 0, 1, 3, 2 keeps the winding of triangle (0, 1, 2).
        const std::array<ClipVertex, 4> quad{
            toClip(vertices[0], toClipSpace), toClip(vertices[1], toClipSpace),
            toClip(vertices[3], toClipSpace), toClip(vertices[2], toClipSpace)};
        drawClippedPolygon(target, texture, quad);
        return;
    }
    for (std::size_t k = 0; k + 2 < vertices.size(); ++k) {
        const bool odd = k % 2 == 1;
        const std::array<ClipVertex, 3> triangle{toClip(vertices[odd ? k + 1 : k], toClipSpace),
                                                 toClip(vertices[odd ? k : k + 1], toClipSpace),
                                                 toClip(vertices[k + 2], toClipSpace)};
        drawClippedPolygon(target, texture, triangle);
    }
}

} // namespace render
