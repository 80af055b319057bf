/*
 * Makes 32-bit pixel surfaces and fills or copies rectangles on them by writing straight into scan
 * lines. Both ways of making a surface refuse an empty size with nullopt. Surface::blt only
 * forwards to stretchCopy, which does the clipping and scaling for plain images too.
 */
#include "render/Surface.h"

#include <cstring>

namespace render {

std::optional<Surface> Surface::create(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::black);
    return Surface(std::move(image));
}

std::optional<Surface> Surface::fromImage(const QImage &image) {
    if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
    return Surface(image.convertToFormat(QImage::Format_RGB32));
}

void Surface::fill(const QRect &area, QRgb color) {
    const QRect clipped = area.intersected(image_.rect());
    // QRect's bottom and right are inclusive, hence the <= here and the + 1 below; an area wholly
    // outside gives an empty rectangle and no pass.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image_.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.right() + 1, color | 0xff000000u);
    }
}

void Surface::blt(const QRect &to, const QImage &source, const QRect &from) {
    stretchCopy(image_, to, source, from);
}

void stretchCopy(QImage &target, const QRect &to, const QImage &source, const QRect &from) {
    if (to.isEmpty() || from.isEmpty()) return;
    const QImage rgb = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const QRect visible = to.intersected(target.rect());
    if (visible.isEmpty()) return;
    const bool sameSize = to.size() == from.size();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        // Measured from the unclipped `to`, so clipping does not shift the picture. Division
        // rounds down: 2 rows stretched over 4 read rows 0, 0, 1, 1. The 64-bit product cannot
        // overflow.
        const int sy = from.top() + int(qint64(y - to.top()) * from.height() / to.height());
        const bool rowInside = sy >= 0 && sy < rgb.height();
        const auto *in = rowInside ? reinterpret_cast<const QRgb *>(rgb.constScanLine(sy)) : nullptr;
        // An unscaled row lying wholly within the source needs no per-pixel test.
        if (sameSize && rowInside && from.left() >= 0 && from.right() < rgb.width()) {
            const int sx = from.left() + (visible.left() - to.left());
            std::memcpy(out + visible.left(), in + sx, sizeof(QRgb) * visible.width());
            continue;
        }
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const int sx = from.left() + int(qint64(x - to.left()) * from.width() / to.width());
            // rowInside comes first because `in` is null for a row outside the source.
            const bool inside = rowInside && sx >= 0 && sx < rgb.width();
            out[x] = inside ? (in[sx] | 0xff000000u) : 0xff000000u;
        }
    }
}

} // namespace render
