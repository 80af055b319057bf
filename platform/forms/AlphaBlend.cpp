#include "forms/AlphaBlend.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace forms {

namespace {

// Two channels 16 bits apart blended at once; the division by 255 with
// rounding is (v + 128 + ((v + 128) >> 8)) >> 8, exact for every sum of
// two 8-bit products that adds up to 255 x 255 at most.
inline uint32_t blendPair(uint32_t source, uint32_t destination, uint32_t alpha, uint32_t inverse) {
    uint32_t v = source * alpha + destination * inverse + 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

} // namespace

void blendConstantAlpha(QImage &destination, const QImage &source, int alpha) {
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    const uint32_t inverse = 255 - a;
    const int width = std::min(destination.width(), source.width());
    const int height = std::min(destination.height(), source.height());
    for (int y = 0; y < height; ++y) {
        const auto *s = reinterpret_cast<const uint32_t *>(source.constScanLine(y));
        auto *d = reinterpret_cast<uint32_t *>(destination.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t rb = blendPair(s[x] & 0x00FF00FFu, d[x] & 0x00FF00FFu, a, inverse);
            const uint32_t ag = blendPair((s[x] >> 8) & 0x00FF00FFu, (d[x] >> 8) & 0x00FF00FFu, a, inverse);
            d[x] = rb | (ag << 8);
        }
    }
}

} // namespace forms
