#include "render/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using render::Vertex;

QRgb texel(int column, int row) {
    return qRgb(column * 10, row * 10, 200);
}

std::shared_ptr<render::Surface> checkerTexture(int width, int height) {
    auto surface = render::Surface::create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface->image().setPixel(x, y, texel(x, y));
    return std::make_shared<render::Surface>(std::move(*surface));
}

Vertex at(float x, float y, float z, float u, float v) {
    Vertex vertex;
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
    vertex.tu = u;
    vertex.tv = v;
    return vertex;
}

struct Scene {
    render::Surface target = *render::Surface::create(8, 8);
    render::Device device{target};
    Scene() { device.setTexture(checkerTexture(4, 4)); }
    QRgb pixel(int x, int y) const { return target.image().pixel(x, y); }
};

// With identity transforms clip space is the screen: a quad over (-1..1)
// covers every pixel once, and the 4x4 texture lands in 2x2 blocks.
TEST(Rasterizer, ScreenFillingQuadSamplesTheNearestTexel) {
    Scene scene;
    const std::vector<Vertex> strip{at(-1, 1, 0.5f, 0, 0), at(1, 1, 0.5f, 1, 0), at(-1, -1, 0.5f, 0, 1),
                                    at(1, -1, 0.5f, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(scene.pixel(x, y), texel(x / 2, y / 2)) << x << "," << y;
}

// One triangle over the upper-left half: a pixel whose centre lies on the
// diagonal belongs to the triangle on its left, not to this one.
TEST(Rasterizer, ATriangleCoversThePixelsWhoseCentresItHolds) {
    Scene scene;
    const std::vector<Vertex> strip{at(-1, 1, 0.5f, 0, 0), at(1, 1, 0.5f, 1, 0), at(-1, -1, 0.5f, 0, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(scene.pixel(x, y), x + y < 7 ? texel(x / 2, y / 2) : qRgb(0, 0, 0)) << x << "," << y;
}

// A zigzag of five corners makes three triangles; the middle one is walked
// the other way round and is still drawn.
TEST(Rasterizer, LongerStripsKeepOneWinding) {
    Scene scene;
    const std::vector<Vertex> strip{at(-1, -1, 0.5f, 0, 1), at(-1, 1, 0.5f, 0, 0), at(0, -1, 0.5f, 0.5f, 1),
                                    at(0, 1, 0.5f, 0.5f, 0), at(1, -1, 0.5f, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(scene.pixel(x, y), texel(x / 2, y / 2)) << x << "," << y;
    // The third triangle covers the right half below its diagonal.
    EXPECT_EQ(scene.pixel(7, 7), texel(3, 3));
    EXPECT_EQ(scene.pixel(7, 0), qRgb(0, 0, 0));
}

TEST(Rasterizer, CounterClockwiseTrianglesAreNotDrawn) {
    Scene scene;
    const std::vector<Vertex> strip{at(1, 1, 0.5f, 1, 0), at(-1, 1, 0.5f, 0, 0), at(1, -1, 0.5f, 1, 1),
                                    at(-1, -1, 0.5f, 0, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(scene.pixel(x, y), qRgb(0, 0, 0));
}

TEST(Rasterizer, TextureCoordinatesWrapAround) {
    Scene scene;
    const std::vector<Vertex> strip{at(-1, 1, 0.5f, 0, 0), at(1, 1, 0.5f, 2, 0), at(-1, -1, 0.5f, 0, 2),
                                    at(1, -1, 0.5f, 2, 2)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(scene.pixel(x, y), texel(x % 4, y % 4)) << x << "," << y;
}

TEST(Rasterizer, WithoutTextureTrianglesAreWhite) {
    Scene scene;
    scene.device.setTexture(nullptr);
    const std::vector<Vertex> strip{at(-1, 1, 0.5f, 0, 0), at(1, 1, 0.5f, 1, 0), at(-1, -1, 0.5f, 0, 1),
                                    at(1, -1, 0.5f, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    EXPECT_EQ(scene.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(scene.pixel(7, 7), qRgb(255, 255, 255));
}

// A quad reaching past the right edge of the view is cut there; the part
// shown carries the texture coordinates of its own place.
TEST(Rasterizer, GeometryOutsideTheViewIsClippedAway) {
    Scene scene;
    const std::vector<Vertex> strip{at(-1, 1, 0.5f, 0, 0), at(3, 1, 0.5f, 1, 0), at(-1, -1, 0.5f, 0, 1),
                                    at(3, -1, 0.5f, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int x = 0; x < 8; ++x)
        ASSERT_EQ(scene.pixel(x, 0), texel(x < 4 ? 0 : 1, 0)) << x;
}

// A wall receding from x = -1, z = 1 to x = 3, z = 3 seen through a
// 90-degree projection fills the screen; texture coordinates follow the
// wall, not the screen: at screen position n (-1..1) the wall point is at
// fraction s = (1 + n) / (4 - 2n) of its length.
TEST(Rasterizer, TextureCoordinatesArePerspectiveCorrect) {
    Scene scene;
    scene.device.setProjection(render::projectionMatrix(0.5f, 10.0f, std::numbers::pi_v<float> / 2));
    const std::vector<Vertex> strip{at(-1, 1, 1, 0, 0), at(3, 3, 3, 1, 0), at(-1, -1, 1, 0, 1),
                                    at(3, -3, 3, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int x = 0; x < 8; ++x) {
        const double n = (x + 0.5) / 8 * 2 - 1;
        const double s = (1 + n) / (4 - 2 * n);
        ASSERT_EQ(qRed(scene.pixel(x, 3)), 10 * int(std::floor(s * 4))) << x;
    }
}

TEST(Rasterizer, TrianglesBehindTheCameraDrawNothing) {
    Scene scene;
    scene.device.setProjection(render::projectionMatrix(0.5f, 10.0f, std::numbers::pi_v<float> / 2));
    const std::vector<Vertex> strip{at(-1, 1, -2, 0, 0), at(1, 1, -2, 1, 0), at(-1, -1, -2, 0, 1),
                                    at(1, -1, -2, 1, 1)};
    scene.device.drawTriangleStrip(strip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(scene.pixel(x, y), qRgb(0, 0, 0));
}

} // namespace
