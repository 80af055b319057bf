#include "forms/CursorFile.h"

#include "automation/VbError.h"
#include "forms/MousePointer.h"
#include "system/FileSizeLimits.h"

#include <QCursor>
#include <QFile>
#include <QtEndian>

#include <cstdint>

namespace forms {

namespace {

// Resource types of the directory at the start of a pointer file.
constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
// The largest picture a pointer file may hold: the format stores sizes as
// one byte (0 meaning 256), so anything larger is a damaged file.
constexpr int kLargestSide = 256;

// Little-endian reads that fail instead of reading past the end.
class Bytes {
public:
    explicit Bytes(const QByteArray &data) : data_(data) {}
    bool has(qsizetype at, qsizetype count) const {
        return at >= 0 && count >= 0 && at <= data_.size() - count;
    }
    uint8_t u8(qsizetype at) const { return static_cast<uint8_t>(data_[at]); }
    uint16_t u16(qsizetype at) const { return qFromLittleEndian<uint16_t>(data_.constData() + at); }
    uint32_t u32(qsizetype at) const { return qFromLittleEndian<uint32_t>(data_.constData() + at); }
    int32_t i32(qsizetype at) const { return qFromLittleEndian<int32_t>(data_.constData() + at); }
    QByteArray mid(qsizetype at, qsizetype count) const { return data_.mid(at, count); }
    qsizetype size() const { return data_.size(); }

private:
    const QByteArray &data_;
};

qsizetype RowBytes(int width, int bitsPerPixel) {
    return ((static_cast<qsizetype>(width) * bitsPerPixel + 31) / 32) * 4;
}

// A bitmap picture of a pointer file: the header, the palette, the colour
// rows and the transparency mask rows, both bottom-up; its stored height
// counts both.
std::optional<QImage> ReadBitmapPicture(const QByteArray &data) {
    const Bytes in(data);
    if (!in.has(0, kBitmapHeaderSize)) return std::nullopt;
    const uint32_t headerSize = in.u32(0);
    const int width = in.i32(4);
    const int height = in.i32(8) / 2;
    const int bits = in.u16(14);
    const uint32_t compression = in.u32(16);
    uint32_t colours = in.u32(32);
    if (headerSize < kBitmapHeaderSize || compression != 0 || width <= 0 || height <= 0 ||
        width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
    if (bits > 8) colours = 0;
    const qsizetype palette = headerSize;
    const qsizetype pixels = palette + static_cast<qsizetype>(colours) * 4;
    const qsizetype colourRow = RowBytes(width, bits);
    const qsizetype mask = pixels + colourRow * height;
    const qsizetype maskRow = RowBytes(width, 1);
    if (!in.has(pixels, colourRow * height)) return std::nullopt;
    const bool hasMask = in.has(mask, maskRow * height);

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = pixels + colourRow * (height - 1 - y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb colour = 0;
            if (bits == 32) {
                const qsizetype at = row + x * 4;
                colour = qRgba(in.u8(at + 2), in.u8(at + 1), in.u8(at), in.u8(at + 3));
                anyAlpha = anyAlpha || in.u8(at + 3) != 0;
            } else if (bits == 24) {
                const qsizetype at = row + x * 3;
                colour = qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
            } else {
                const int perByte = 8 / bits;
                const uint8_t byte = in.u8(row + x / perByte);
                const int shift = 8 - bits * (x % perByte + 1);
                const uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                const qsizetype at = palette + static_cast<qsizetype>(index) * 4;
                // An index beyond the palette the file holds (a damaged file) is black.
                colour = index < colours ? qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at)) : qRgb(0, 0, 0);
            }
            line[x] = colour;
        }
    }
    // A 32-bit picture with an alpha channel carries its own transparency;
    // the others take it from the mask (a set bit is transparent).
    if (bits == 32 && anyAlpha) return image;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const qsizetype row = mask + maskRow * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const bool transparent = hasMask && ((in.u8(row + x / 8) >> (7 - x % 8)) & 1);
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xff000000u);
        }
    }
    return image;
}

std::optional<CursorPicture> ReadIconOrCursor(const QByteArray &bytes) {
    const Bytes in(bytes);
    if (!in.has(0, kDirectorySize + kEntrySize)) return std::nullopt;
    const uint16_t type = in.u16(2);
    if (in.u16(0) != 0 || (type != kIconType && type != kCursorType) || in.u16(4) == 0) return std::nullopt;
    // The first picture of the directory.
    constexpr qsizetype entry = kDirectorySize;
    const uint32_t length = in.u32(entry + 8);
    const uint32_t offset = in.u32(entry + 12);
    if (!in.has(offset, length)) return std::nullopt;
    const QByteArray data = in.mid(offset, length);
    std::optional<QImage> image;
    if (data.startsWith("\x89PNG")) {
        QImage png = QImage::fromData(data, "PNG");
        if (!png.isNull() && png.width() <= kLargestSide && png.height() <= kLargestSide) image = png;
    } else {
        image = ReadBitmapPicture(data);
    }
    if (!image) return std::nullopt;
    QPoint hotSpot(image->width() / 2, image->height() / 2);
    if (type == kCursorType) hotSpot = QPoint(in.u16(entry + 4), in.u16(entry + 6));
    hotSpot.setX(qBound(0, hotSpot.x(), image->width() - 1));
    hotSpot.setY(qBound(0, hotSpot.y(), image->height() - 1));
    return CursorPicture{*image, hotSpot};
}

// An animated cursor is a RIFF "ACON" file whose "LIST" chunk of type "fram"
// holds one "icon" chunk per picture, each a whole cursor or icon file.
std::optional<CursorPicture> ReadAnimatedCursor(const QByteArray &bytes) {
    const Bytes in(bytes);
    if (!in.has(0, 12) || bytes.mid(8, 4) != "ACON") return std::nullopt;
    const auto firstIcon = [&](qsizetype at, qsizetype end) -> std::optional<QByteArray> {
        while (in.has(at, 8) && at + 8 <= end) {
            const QByteArray id = bytes.mid(at, 4);
            const qsizetype length = in.u32(at + 4);
            const qsizetype data = at + 8;
            if (!in.has(data, length) || data + length > end) return std::nullopt;
            if (id == "icon") return in.mid(data, length);
            // Chunks are padded to an even length.
            at = data + length + (length & 1);
        }
        return std::nullopt;
    };
    qsizetype at = 12;
    while (in.has(at, 12)) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype length = in.u32(at + 4);
        const qsizetype data = at + 8;
        if (!in.has(data, length)) return std::nullopt;
        if (id == "LIST" && bytes.mid(data, 4) == "fram") {
            const std::optional<QByteArray> icon = firstIcon(data + 4, data + length);
            return icon ? ReadIconOrCursor(*icon) : std::nullopt;
        }
        at = data + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<CursorPicture> readCursorFile(const QByteArray &bytes) {
    if (bytes.startsWith("RIFF")) return ReadAnimatedCursor(bytes);
    return ReadIconOrCursor(bytes);
}

QCursor loadCursorFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw automation::VbError(automation::errc::kFileNotFound);
    sys::refuseFileLargerThan(path, sys::kLargestPointerFileBytes, automation::errc::kInvalidPicture);
    const QByteArray bytes = file.readAll();
    if (const std::optional<CursorPicture> picture = readCursorFile(bytes))
        return cursorOfPicture(picture->image, picture->hotSpot);
    const QImage other = QImage::fromData(bytes);
    if (other.isNull()) throw automation::VbError(automation::errc::kInvalidPicture);
    return cursorOfPicture(other, QPoint(0, 0));
}

} // namespace forms
