#include "render/TextureFormats.h"

namespace render {

namespace {
bool reportNone = false;
} // namespace

std::vector<PixelFormat> deviceTextureFormats() {
    if (reportNone) return {};
    // 16-bit RGB, 32-bit RGB with alpha, 32-bit RGB: the software device
    // stores every texture as 32-bit RGB, whichever format it was asked for.
    return {{kPixelFormatRgb, 0, 16},
            {kPixelFormatRgb | kPixelFormatAlphaPixels, 0, 32},
            {kPixelFormatRgb, 0, 32}};
}

ScopedNoTextureFormats::ScopedNoTextureFormats() : previous_(reportNone) {
    reportNone = true;
}

ScopedNoTextureFormats::~ScopedNoTextureFormats() {
    reportNone = previous_;
}

} // namespace render
