#pragma once

#include <cstdint>
#include <vector>

namespace render {

// Flags of a pixel format, as a device reports its texture formats.
inline constexpr uint32_t kPixelFormatAlphaPixels = 0x1;
inline constexpr uint32_t kPixelFormatFourCC = 0x4;
inline constexpr uint32_t kPixelFormatRgb = 0x40;
inline constexpr uint32_t kPixelFormatLuminance = 0x20000;
inline constexpr uint32_t kPixelFormatBumpLuminance = 0x40000;
inline constexpr uint32_t kPixelFormatBumpDuDv = 0x80000;

struct PixelFormat {
    uint32_t flags = 0;
    uint32_t fourCC = 0;
    int rgbBitCount = 0;
};

// The texture formats the software device offers, in enumeration order.
std::vector<PixelFormat> deviceTextureFormats();

// While one lives, the device reports no texture format at all, as a display
// driver without texture support would; for tests of that failure.
class ScopedNoTextureFormats {
public:
    ScopedNoTextureFormats();
    ~ScopedNoTextureFormats();
    ScopedNoTextureFormats(const ScopedNoTextureFormats &) = delete;
    ScopedNoTextureFormats &operator=(const ScopedNoTextureFormats &) = delete;

private:
    bool previous_;
};

} // namespace render
