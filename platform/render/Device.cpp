#include "render/Device.h"

#include "render/Rasterizer.h"

#include <array>

namespace render {

void Device::drawTriangleStrip(std::span<const Vertex> vertices) {
    if (vertices.size() < 3) return;
    const Matrix toClip = multiply(view_, projection_);
    const TextureView texture = texture_ ? TextureView(texture_->image()) : TextureView();
    for (std::size_t k = 0; k + 2 < vertices.size(); ++k) {
        const bool odd = k % 2 == 1;
        const std::array<const Vertex *, 3> corners{&vertices[odd ? k + 1 : k], &vertices[odd ? k : k + 1],
                                                    &vertices[k + 2]};
        std::array<ClipVertex, 3> triangle;
        for (int i = 0; i < 3; ++i) {
            const Vertex &v = *corners[i];
            const Vector4 p = transformPoint(v.x, v.y, v.z, toClip);
            triangle[i] = {p.x, p.y, p.z, p.w, v.tu, v.tv};
        }
        drawClippedTriangle(target_->image(), texture, triangle);
    }
}

} // namespace render
