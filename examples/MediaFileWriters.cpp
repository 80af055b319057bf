// Writers of the media file formats the sample game ships and no Qt module
// writes: animated GIF, Motion-JPEG AVI and Windows cursor files.
#include "MediaFileWriters.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Builds each file in memory as one QByteArray and returns it, leaving the saving to the caller.
// AnimatedGif paints its frames itself, matches their pixels to the palette and packs the codes
// bit by bit. MotionJpegAvi takes pictures already encoded and nests them in tagged chunks beside
// an index of where each one starts. CursorFile turns an image into a bitmap behind a short
// header. Numbers go out low byte first, and a part is finished before its size is written in
// front of it.
void AppendLe16(QByteArray &b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void AppendLe32(QByteArray &b, quint32 v) {
    AppendLe16(b, int(v & 0xFFFF));
    AppendLe16(b, int(v >> 16));
}
// The size field counts the data alone, while an odd length gets a zero byte after it so that the
// next chunk starts on an even offset: 5 bytes of data give 4 + 4 + 5 + 1 = 14 bytes. The id must
// have four characters.
QByteArray Chunk(const char *id, const QByteArray &data) {
    QByteArray chunk(id, 4);
    AppendLe32(chunk, quint32(data.size()));
    chunk.append(data);
    if (data.size() % 2) chunk.append('\0');
    return chunk;
}
// The four-character type is part of the data, so the list's size counts it.
QByteArray List(const char *type, const QByteArray &data) {
    return Chunk("LIST", QByteArray(type, 4) + data);
}

} // namespace

// An animated GIF of `frames` drawn by `draw`, each shown `delayCs`
// hundredths of a second, looping without end: one global palette of up to
// 256 colours in which index 0 is transparent, LZW codes kept at 9 bits by a
// clear code every 254 codes.
QByteArray AnimatedGif(int w, int h, const QList<QRgb> &palette, int frames, int delayCs,
                       const std::function<void(QPainter &, int)> &draw) {
    QByteArray gif("GIF89a");
    AppendLe16(gif, w);
    AppendLe16(gif, h);
    gif.append(char(0xF7));
    gif.append('\0');
    gif.append('\0');
    // The header promises 256 entries, so a shorter palette is filled up with black; otherwise the
    // blocks that follow would be read as colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // The length is given because the text holds zero bytes, at which a plain append would stop.
    // The loop count of 0 means without end.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int n = 0; n < frames; ++n) {
        QImage frame(w, h, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, n);
        p.end();
        // The flags 0x09 turn on the transparent index and have each frame cleared before the
        // next; without the clearing, the old frame would show through the new one's transparent
        // pixels.
        gif.append("\x21\xF9\x04\x09", 4);
        AppendLe16(gif, delayCs);
        gif.append("\x00\x00", 2);
        gif.append(',');
        AppendLe16(gif, 0);
        AppendLe16(gif, 0);
        AppendLe16(gif, w);
        AppendLe16(gif, h);
        gif.append('\0');
        gif.append(char(8));
        QByteArray codes;
        quint32 bits = 0;
        int bitCount = 0;
        // Codes fill the bytes from the lowest bit up, and at most 7 bits wait between calls. The
        // first code, 256, gives the byte 0x00 and leaves a single 1 bit, which becomes the lowest
        // bit of the next byte.
        auto put = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                codes.append(char(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        int sinceClear = 0;
        put(256);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb px = frame.pixel(x, y);
                int index = 0;
                // A pixel is either there or not, so soft edges are cut at half alpha. The search
                // starts at 1 to keep opaque black off the transparent index 0, and on a tie the
                // lower index wins.
                if (qAlpha(px) > 128) {
                    int best = 1, bestDistance = INT32_MAX;
                    for (int i = 1; i < palette.size(); ++i) {
                        const int d = std::abs(qRed(px) - qRed(palette[i])) +
                                      std::abs(qGreen(px) - qGreen(palette[i])) +
                                      std::abs(qBlue(px) - qBlue(palette[i]));
                        if (d < bestDistance) best = i, bestDistance = d;
                    }
                    index = best;
                }
                put(index);
                // A decoder adds an entry for each code but the first after a clear, from 258 on.
                // After 254 codes its last entry is 510, so it has not yet reached the point of
                // reading 10-bit codes.
                if (++sinceClear == 254) {
                    put(256);
                    sinceClear = 0;
                }
            }
        put(257);
        if (bitCount > 0) codes.append(char(bits & 0xFF));
        // The codes travel in blocks of at most 255 bytes, each behind its length byte; the zero
        // length after the loop ends the picture.
        for (int at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append('\0');
    }
    gif.append(';');
    return gif;
}

QByteArray MotionJpegAvi(const QList<QByteArray> &pictures, int width, int height, int framesPerSecond) {
    qsizetype largest = 0;
    for (const QByteArray &picture : pictures)
        largest = std::max(largest, picture.size());

    QByteArray avih;
    // The first value is the microseconds a picture lasts, 40000 at 25 a second, so
    // framesPerSecond must not be 0. The flag 0x10 announces the index at the end of the file.
    for (quint32 v : {quint32(1000000 / framesPerSecond), 0u, 0u, 0x10u, quint32(pictures.size()), 0u, 1u,
                      quint32(largest), quint32(width), quint32(height), 0u, 0u, 0u, 0u})
        AppendLe32(avih, v);
    QByteArray strh("vidsMJPG", 8);
    for (quint32 v : {0u, 0u, 0u, 1u, quint32(framesPerSecond), 0u, quint32(pictures.size()),
                      quint32(largest), 0xFFFFFFFFu, 0u})
        AppendLe32(strh, v);
    for (int v : {0, 0, width, height})
        AppendLe16(strh, v);
    QByteArray strf;
    for (quint32 v : {40u, quint32(width), quint32(height)})
        AppendLe32(strf, v);
    AppendLe16(strf, 1);
    AppendLe16(strf, 24);
    strf.append("MJPG", 4);
    for (quint32 v : {quint32(width * height * 3), 0u, 0u, 0u, 0u})
        AppendLe32(strf, v);
    const QByteArray hdrl =
        List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (const QByteArray &picture : pictures) {
        index.append("00dc", 4);
        AppendLe32(index, 0x10); // a key frame
        // Offsets count from the list's type, hence the 4, and must be taken before the picture is
        // appended. If the first picture has 1001 bytes, its chunk takes 8 + 1001 + 1, so the
        // offsets are 4 and 1014.
        AppendLe32(index, quint32(4 + movi.size()));
        AppendLe32(index, quint32(picture.size()));
        movi.append(Chunk("00dc", picture));
    }
    return Chunk("RIFF", QByteArray("AVI ", 4) + hdrl + List("movi", movi) + Chunk("idx1", index));
}

QByteArray CursorFile(const QImage &image, int hotX, int hotY) {
    const int size = image.width();
    QByteArray bitmap;
    // The height is doubled because the colours and the mask count as two pictures, one above the
    // other. The width serves for both sides, so the image must be square.
    for (quint32 v : {40u, quint32(size), quint32(size * 2)})
        AppendLe32(bitmap, v);
    AppendLe16(bitmap, 1);
    AppendLe16(bitmap, 32);
    for (int i = 0; i < 6; ++i)
        AppendLe32(bitmap, 0);
    // Rows are stored from the bottom up, and each pixel as blue, green, red, alpha.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            bitmap.append(char(c.blue()));
            bitmap.append(char(c.green()));
            bitmap.append(char(c.red()));
            bitmap.append(char(c.alpha()));
        }
    // The mask, one bit a pixel in rows of whole 32-bit words: empty, the
    // alpha channel decides.
    bitmap.append(QByteArray(size * ((size + 31) / 32) * 4, '\0'));
    QByteArray cursor;
    AppendLe16(cursor, 0);
    AppendLe16(cursor, 2); // a cursor
    AppendLe16(cursor, 1);
    cursor.append(char(size));
    cursor.append(char(size));
    cursor.append('\0');
    cursor.append('\0');
    AppendLe16(cursor, hotX);
    AppendLe16(cursor, hotY);
    AppendLe32(cursor, quint32(bitmap.size()));
    // The bitmap starts after the 6 bytes of the header and the 16 of this single entry.
    AppendLe32(cursor, 22);
    return cursor + bitmap;
}
