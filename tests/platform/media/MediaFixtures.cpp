#include "MediaFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtEndian>

#include <mpv/client.h>

#include <clocale>
#include <cmath>
#include <numbers>

namespace mediafixtures {
namespace {

void appendLe16(QByteArray &out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void appendLe32(QByteArray &out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
void appendBe32(QByteArray &out, quint32 v) {
    for (int i = 3; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

QString save(const QString &name, const QByteArray &bytes) {
    const QString path = QDir(folder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

// LZW image data with 8-bit codes and a clear code often enough that the
// code width stays at 9 bits: valid, if not small.
QByteArray gifImageData(const QByteArray &indices) {
    QByteArray codes;
    quint32 buffer = 0;
    int bits = 0;
    auto put = [&](int code) {
        buffer |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8) {
            codes.append(char(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    constexpr int clearCode = 256, endCode = 257;
    for (int i = 0; i < indices.size(); ++i) {
        if (i % 250 == 0) put(clearCode);
        put(quint8(indices[i]));
    }
    put(endCode);
    if (bits > 0) codes.append(char(buffer & 0xFF));

    QByteArray out;
    out.append(char(8)); // minimum code size
    for (int i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

} // namespace

QString folder() {
    static QTemporaryDir dir;
    return dir.path();
}

QString writeBytes(const QString &name, const QByteArray &bytes) {
    return save(name, bytes);
}

QString writeWav(const QString &name, double seconds, int frequency) {
    constexpr int rate = 22050;
    const int samples = int(seconds * rate);
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        appendLe16(data, quint16(qint16(8000 * std::sin(2 * std::numbers::pi * frequency * i / rate))));
    QByteArray wav("RIFF");
    appendLe32(wav, 36 + data.size());
    wav.append("WAVEfmt ");
    appendLe32(wav, 16);
    appendLe16(wav, 1); // PCM
    appendLe16(wav, 1); // mono
    appendLe32(wav, rate);
    appendLe32(wav, rate * 2); // bytes a second
    appendLe16(wav, 2);
    appendLe16(wav, 16);
    wav.append("data");
    appendLe32(wav, data.size());
    wav.append(data);
    return save(name, wav);
}

QString writeMidi(const QString &name, int notes) {
    QByteArray track;
    // Tempo: 125000 microseconds a quarter note.
    track.append(QByteArray::fromHex("00FF5103") + QByteArray::fromHex("01E848"));
    track.append(QByteArray::fromHex("00C000")); // piano
    for (int i = 0; i < notes; ++i) {
        const char key = char(60 + i % 12);
        track.append('\0');
        track.append(char(0x90));
        track.append(key);
        track.append(char(100));
        // 96 ticks (one quarter note) later, as a variable-length number.
        track.append(char(0x60));
        track.append(char(0x80));
        track.append(key);
        track.append(char(0));
    }
    track.append(QByteArray::fromHex("00FF2F00"));

    QByteArray midi("MThd");
    appendBe32(midi, 6);
    midi.append(QByteArray::fromHex("0000"
                                    "0001"
                                    "0060")); // format 0, 1 track, 96 ticks a quarter
    midi.append("MTrk");
    appendBe32(midi, track.size());
    midi.append(track);
    return save(name, midi);
}

QString writeGif(const QString &name, int width, int height, const QList<QColor> &images, int delayCs) {
    QByteArray gif("GIF89a");
    appendLe16(gif, quint16(width));
    appendLe16(gif, quint16(height));
    gif.append(char(0xF7)); // global colour table of 256 entries
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 256; ++i) {
        const QColor c = i < images.size() ? images[i] : QColor(Qt::black);
        gif.append(char(c.red()));
        gif.append(char(c.green()));
        gif.append(char(c.blue()));
    }
    // Loop without end.
    gif.append(QByteArray::fromHex("21FF0B") + "NETSCAPE2.0" + QByteArray::fromHex("03010000") + '\0');
    for (int i = 0; i < images.size(); ++i) {
        gif.append(QByteArray::fromHex("21F904"));
        gif.append('\0');
        appendLe16(gif, quint16(delayCs));
        gif.append('\0');
        gif.append('\0');
        gif.append(char(0x2C));
        appendLe16(gif, 0);
        appendLe16(gif, 0);
        appendLe16(gif, quint16(width));
        appendLe16(gif, quint16(height));
        gif.append('\0');
        gif.append(gifImageData(QByteArray(width * height, char(i))));
    }
    gif.append(char(0x3B));
    return save(name, gif);
}

QString encode(const QString &name, const QString &source, const QString &format) {
    struct Encoding {
        const char *container;
        const char *videoCodec;
        const char *audioCodec;
    };
    static const QHash<QString, Encoding> encodings = {
        {"mp3", {"mp3", "", "libmp3lame"}},  {"ogg", {"ogg", "", "libvorbis"}}, {"avi", {"avi", "mpeg4", ""}},
        {"mpg", {"mpeg", "mpeg1video", ""}}, {"wmv", {"asf", "wmv2", ""}},
    };
    const auto encoding = encodings.value(format);
    const QString path = QDir(folder()).filePath(name);
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    if (!mpv) return {};
    mpv_set_option_string(mpv, "o", path.toUtf8().constData());
    mpv_set_option_string(mpv, "of", encoding.container);
    if (*encoding.videoCodec) mpv_set_option_string(mpv, "ovc", encoding.videoCodec);
    if (*encoding.audioCodec) mpv_set_option_string(mpv, "oac", encoding.audioCodec);
    mpv_set_option_string(mpv, "config", "no");
    bool done = false, ok = false;
    if (mpv_initialize(mpv) >= 0) {
        const QByteArray url = ("av://lavfi:" + source).toUtf8();
        const char *command[] = {"loadfile", url.constData(), nullptr};
        mpv_command(mpv, command);
        while (!done) {
            const mpv_event *event = mpv_wait_event(mpv, 20);
            if (event->event_id == MPV_EVENT_NONE) break;
            if (event->event_id == MPV_EVENT_END_FILE) {
                const auto *end = static_cast<const mpv_event_end_file *>(event->data);
                ok = end->reason == MPV_END_FILE_REASON_EOF;
                done = true;
            }
        }
    }
    mpv_terminate_destroy(mpv);
    return ok && QFileInfo::exists(path) ? path : QString();
}

QString wav300ms() {
    static const QString path = writeWav("tone300.wav", 0.3);
    return path;
}
QString mp3300ms() {
    static const QString path = encode("tone300.mp3", "sine=frequency=440:duration=0.3", "mp3");
    return path;
}
QString ogg300ms() {
    static const QString path = encode("tone300.ogg", "sine=frequency=440:duration=0.3", "ogg");
    return path;
}
QString midi250ms() {
    static const QString path = writeMidi("notes250.mid", 2);
    return path;
}
QString aviRed400ms() {
    static const QString path = encode("red400.avi", "color=c=red:size=32x24:rate=25:duration=0.4", "avi");
    return path;
}
QString mpgBlue400ms() {
    static const QString path = encode("blue400.mpg", "color=c=blue:size=48x32:rate=25:duration=0.4", "mpg");
    return path;
}

} // namespace mediafixtures
