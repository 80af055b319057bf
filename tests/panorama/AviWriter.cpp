#include "AviWriter.h"

#include <QtEndian>

namespace {

QByteArray little32(uint32_t value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *code, const QByteArray &body) {
    QByteArray out = QByteArray(code, 4) + little32(uint32_t(body.size())) + body;
    if (body.size() % 2) out += '\0';
    return out;
}

QByteArray list(const char *type, const QByteArray &body) {
    return chunk("LIST", QByteArray(type, 4) + body);
}

// The 56-byte stream header: type, handler, flags, priority and language,
// initial frames, scale, rate, start, length (at offset 32), and the rest.
QByteArray streamHeader(const char *type, uint32_t length) {
    QByteArray body = QByteArray(type, 4) + QByteArray(4, '\0') + little32(0) + little32(0) + little32(0) +
                      little32(1) + little32(25) + little32(0) + little32(length);
    body += QByteArray(56 - body.size(), '\0');
    return chunk("strh", body);
}

// The 56-byte main header, total frames at offset 16.
QByteArray mainHeader(uint32_t totalFrames) {
    QByteArray body = little32(40000) + little32(0) + little32(0) + little32(0) + little32(totalFrames);
    body += QByteArray(56 - body.size(), '\0');
    return chunk("avih", body);
}

} // namespace

QByteArray aviFile(const AviLayout &layout) {
    QByteArray header = mainHeader(layout.mainTotalFrames);
    const QByteArray audio = list("strl", streamHeader("auds", 99999) + chunk("strf", QByteArray(18, '\0')));
    const QByteArray video =
        list("strl", streamHeader("vids", layout.videoLength) + chunk("strf", QByteArray(40, '\0')));
    if (layout.audioStreamFirst) header += audio;
    if (layout.withVideoStream) header += video;
    const QByteArray body = QByteArray("AVI ", 4) + list("hdrl", header) + list("movi", QByteArray());
    return chunk("RIFF", body);
}
