#pragma once

#include "render/Matrix.h"
#include "render/Surface.h"
#include "render/Vertex.h"

#include <memory>
#include <span>

namespace render {

// The software 3D device, drawing into one render-target surface. It offers
// what the panorama uses of an immediate-mode 3D interface: projection and
// view transforms (the world transform stays the identity), one texture at
// stage 0, point sampling with wrap addressing, counter-clockwise culling, no
// depth buffer, no lighting beyond a white ambient term (each texel shows at
// full brightness), and triangle strips of position-normal-texture vertices
// with perspective-correct texture coordinates. Drawing without a texture
// gives white. Pixels follow from single-precision arithmetic in a fixed
// order, so they are the same on every machine.
class Device {
public:
    explicit Device(Surface &target) : target_(&target) {}

    void setProjection(const Matrix &projection) { projection_ = projection; }
    void setView(const Matrix &view) { view_ = view; }

    // The texture of stage 0, shared with its owner; null for none.
    void setTexture(std::shared_ptr<Surface> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Surface> &texture() const { return texture_; }

    // Fills the part of `area` inside the render target.
    void clear(const QRect &area, QRgb color) { target_->fill(area, color); }

    // Draws a triangle strip: triangle k is (k, k + 1, k + 2) for even k and
    // (k + 1, k, k + 2) for odd k, so that all triangles of a strip keep one
    // winding. Triangles that appear counter-clockwise on the screen are not
    // drawn.
    void drawTriangleStrip(std::span<const Vertex> vertices);

private:
    Surface *target_;
    Matrix projection_ = identityMatrix();
    Matrix view_ = identityMatrix();
    std::shared_ptr<Surface> texture_;
};

} // namespace render
