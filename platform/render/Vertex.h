#pragma once

namespace render {

// The vertex of the panorama's geometry: position, normal and one texture
// coordinate pair, eight single-precision values (32 bytes), in the order of
// the flexible vertex format "position, normal, one texture set".
struct Vertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float tu = 0, tv = 0;
};
static_assert(sizeof(Vertex) == 32);

// That flexible vertex format's code, the only one the device draws.
inline constexpr unsigned kVertexFormatPositionNormalTexture = 0x112;

} // namespace render
