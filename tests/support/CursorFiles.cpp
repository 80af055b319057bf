#include "CursorFiles.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QtEndian>

namespace fixture {

namespace {

void U8(QByteArray &to, int v) {
    to.append(char(v & 0xff));
}
void U16(QByteArray &to, int v) {
    U8(to, v);
    U8(to, v >> 8);
}
void U32(QByteArray &to, qint64 v) {
    U16(to, int(v & 0xffff));
    U16(to, int((v >> 16) & 0xffff));
}

bool LeftHalf(int x, int width) {
    return x < width / 2;
}

// The directory of one picture: reserved, type, count, then its entry.
QByteArray Directory(PointerKind kind, QSize size, int bitsPerPixel, QPoint hotSpot,
                     const QByteArray &picture) {
    QByteArray out;
    U16(out, 0);
    U16(out, kind == PointerKind::Cursor ? 2 : 1);
    U16(out, 1);
    U8(out, size.width() % 256);
    U8(out, size.height() % 256);
    U8(out, 0);
    U8(out, 0);
    U16(out, kind == PointerKind::Cursor ? hotSpot.x() : 1);
    U16(out, kind == PointerKind::Cursor ? hotSpot.y() : bitsPerPixel);
    U32(out, picture.size());
    U32(out, 6 + 16);
    return out + picture;
}

QByteArray RowPadding(qsizetype written) {
    return QByteArray((4 - written % 4) % 4, '\0');
}

} // namespace

QByteArray pointerFile(PointerKind kind, QSize size, int bitsPerPixel, QPoint hotSpot) {
    const int w = size.width(), h = size.height();
    QByteArray bmp;
    U32(bmp, 40);
    U32(bmp, w);
    U32(bmp, h * 2);
    U16(bmp, 1);
    U16(bmp, bitsPerPixel);
    U32(bmp, 0);
    U32(bmp, 0);
    U32(bmp, 0);
    U32(bmp, 0);
    U32(bmp, bitsPerPixel <= 8 ? 2 : 0);
    U32(bmp, 0);
    if (bitsPerPixel <= 8) {
        // Palette: 0 red, 1 blue (blue, green, red, reserved).
        bmp.append(QByteArray("\x00\x00\xff\x00", 4));
        bmp.append(QByteArray("\xff\x00\x00\x00", 4));
    }
    // Colour rows, bottom-up.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        if (bitsPerPixel == 32 || bitsPerPixel == 24) {
            for (int x = 0; x < w; ++x) {
                row.append(LeftHalf(x, w) ? QByteArray("\x00\x00\xff", 3) : QByteArray("\xff\x00\x00", 3));
                if (bitsPerPixel == 32) U8(row, y == 0 ? 0 : 255);
            }
        } else {
            int bits = 0, filled = 0;
            for (int x = 0; x < w; ++x) {
                bits = (bits << bitsPerPixel) | (LeftHalf(x, w) ? 0 : 1);
                filled += bitsPerPixel;
                if (filled == 8) {
                    U8(row, bits);
                    bits = filled = 0;
                }
            }
            if (filled) U8(row, bits << (8 - filled));
        }
        bmp.append(row + RowPadding(row.size()));
    }
    // Mask rows, bottom-up: the top row transparent.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row((w + 7) / 8, y == 0 ? '\xff' : '\0');
        bmp.append(row + RowPadding(row.size()));
    }
    return Directory(kind, size, bitsPerPixel, hotSpot, bmp);
}

QByteArray pngPointerFile(PointerKind kind, QSize size, QPoint hotSpot) {
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y,
                                  y == 0                      ? QColor(0, 0, 0, 0)
                                  : LeftHalf(x, size.width()) ? Qt::red
                                                              : Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Directory(kind, size, 32, hotSpot, png);
}

QByteArray animatedCursorFile(const QList<QByteArray> &pictures) {
    QByteArray header;
    for (qint64 v : {36LL, qint64(pictures.size()), qint64(pictures.size()), 0LL, 0LL, 0LL, 0LL, 10LL, 1LL})
        U32(header, v);
    QByteArray frames("fram");
    for (const QByteArray &picture : pictures) {
        frames.append("icon");
        U32(frames, picture.size());
        frames.append(picture);
        if (picture.size() % 2) frames.append('\0');
    }
    QByteArray body("ACON");
    body.append("anih");
    U32(body, header.size());
    body.append(header);
    body.append("LIST");
    U32(body, frames.size());
    body.append(frames);
    QByteArray out("RIFF");
    U32(out, body.size());
    return out + body;
}

} // namespace fixture
