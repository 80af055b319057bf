#include "panorama/AviHeader.h"

#include <QFile>

namespace panorama {

namespace {

// The header list of an AVI file comes first and is small; a generous
// bound keeps a hostile file from making us read much.
constexpr qint64 kHeaderReadLimit = 1 << 20;

// Offsets inside the chunks read here.
constexpr qsizetype kChunkHeaderSize = 8;    // four-character code, 32-bit size
constexpr qsizetype kListTypeSize = 4;       // the list's own four-character type
constexpr qsizetype kMainTotalFramesAt = 16; // in "avih"
constexpr qsizetype kStreamTypeAt = 0;       // in "strh"
constexpr qsizetype kStreamLengthAt = 32;    // in "strh"

uint32_t readLittle32(QByteArrayView data, qsizetype at) {
    const auto *p = reinterpret_cast<const unsigned char *>(data.data() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool hasCode(QByteArrayView data, qsizetype at, const char (&code)[5]) {
    return at + 4 <= data.size() && data.sliced(at, 4) == QByteArrayView(code, 4);
}

struct Chunk {
    QByteArrayView body; // clipped to the data available
    qsizetype next = 0;  // where the following chunk starts
};

// The chunk at `at` within `data`; no value when its header is cut off.
std::optional<Chunk> chunkAt(QByteArrayView data, qsizetype at) {
    if (at < 0 || at > data.size() - kChunkHeaderSize) return std::nullopt;
    const qint64 size = readLittle32(data, at + 4);
    const qint64 start = at + kChunkHeaderSize;
    const qint64 available = std::min<qint64>(size, data.size() - start);
    // Chunks are padded to an even size.
    return Chunk{data.sliced(start, available), qsizetype(start + size + (size & 1))};
}

struct HeaderCounts {
    std::optional<uint32_t> mainTotalFrames;
    std::optional<uint32_t> videoLength;
};

void readStreamList(QByteArrayView list, HeaderCounts &counts) {
    for (qsizetype at = 0; auto chunk = chunkAt(list, at); at = chunk->next) {
        if (!hasCode(list, at, "strh")) continue;
        if (chunk->body.size() >= kStreamLengthAt + 4 && hasCode(chunk->body, kStreamTypeAt, "vids") &&
            !counts.videoLength)
            counts.videoLength = readLittle32(chunk->body, kStreamLengthAt);
        return;
    }
}

void readHeaderList(QByteArrayView list, HeaderCounts &counts) {
    for (qsizetype at = 0; auto chunk = chunkAt(list, at); at = chunk->next) {
        if (hasCode(list, at, "avih") && chunk->body.size() >= kMainTotalFramesAt + 4)
            counts.mainTotalFrames = readLittle32(chunk->body, kMainTotalFramesAt);
        else if (hasCode(list, at, "LIST") && hasCode(chunk->body, 0, "strl"))
            readStreamList(chunk->body.sliced(kListTypeSize), counts);
    }
}

} // namespace

std::optional<uint32_t> aviFrameCount(QByteArrayView data) {
    if (!hasCode(data, 0, "RIFF") || !hasCode(data, kChunkHeaderSize, "AVI ")) return std::nullopt;
    const QByteArrayView riff = data.sliced(kChunkHeaderSize + kListTypeSize);
    for (qsizetype at = 0; auto chunk = chunkAt(riff, at); at = chunk->next) {
        if (!hasCode(riff, at, "LIST") || !hasCode(chunk->body, 0, "hdrl")) continue;
        HeaderCounts counts;
        readHeaderList(chunk->body.sliced(kListTypeSize), counts);
        return counts.videoLength ? counts.videoLength : counts.mainTotalFrames;
    }
    return std::nullopt;
}

std::optional<uint32_t> aviFileFrameCount(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return aviFrameCount(file.read(kHeaderReadLimit));
}

} // namespace panorama
