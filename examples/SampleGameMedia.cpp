// Draws the sample game's pictures and writes its animated pictures, its
// tune, the sound of the sea, the keeper's film and the mouse pointer into a
// game folder: sample_game_media <game folder>.
#include "MediaFileWriters.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Paints every picture in code with QPainter, so the program needs no source artwork, and writes
// the results below one game folder. Functions that return a QImage are saved through Qt, which
// encodes them; those that return a QByteArray build the whole file themselves or through the
// media writers, and go to disk through this helper, which counts a short write as a failure. The
// main function runs everything as one chain of conditions that stops at the first failure.
// Nothing here creates folders, so Frames, Areas and Icons must exist beforehand.
bool Save(const QByteArray &bytes, const QString &path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A new QImage holds undefined pixels, so the sky, sea and sand together must cover the whole
// picture. ShoreSeaMask repeats the sand's curve and the outline of the rock and tower; a change
// to their place here has to be made there too.
QImage Shore() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 70, 140));
    sky.setColorAt(1, QColor(250, 190, 120));
    p.fillRect(0, 0, 640, 300, sky);
    p.setBrush(QColor(255, 230, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(150, 250), 45, 45);
    QLinearGradient sea(0, 280, 0, 400);
    sea.setColorAt(0, QColor(30, 90, 140));
    sea.setColorAt(1, QColor(10, 40, 80));
    // The sea is painted after the sun and hides its lower edge: the disc reaches down to y 295,
    // the horizon lies at 280, so the sun seems to be setting.
    p.fillRect(0, 280, 640, 120, sea);
    p.setPen(QPen(QColor(200, 220, 240, 120), 2));
    // The start of each row depends on its y, which keeps the wavelets from lining up in columns:
    // row 295 starts at x 25, row 309 at 3 and row 323 at 41.
    for (int y = 295; y < 400; y += 14)
        for (int x = (y * 7) % 60; x < 640; x += 60)
            p.drawLine(x, y, x + 22, y);
    p.setPen(Qt::NoPen);
    QPainterPath sand;
    sand.moveTo(0, 400);
    sand.cubicTo(200, 370, 420, 390, 640, 360);
    sand.lineTo(640, 480);
    sand.lineTo(0, 480);
    p.fillPath(sand, QColor(220, 195, 140));
    // The lighthouse on its rock.
    p.setBrush(QColor(90, 85, 80));
    p.drawEllipse(QRectF(450, 300, 140, 60));
    QPolygonF tower{{490, 320}, {550, 320}, {538, 120}, {502, 120}};
    p.setBrush(QColor(240, 240, 235));
    p.drawPolygon(tower);
    p.setBrush(QColor(200, 40, 40));
    // The red bands widen on the way down to follow the tower's taper: the top edge of the band at
    // 150 runs from about 497.1 to 542.9, that of the band at 270 from about 493.5 to 546.5.
    for (int y : {150, 210, 270})
        p.drawPolygon(QPolygonF{{498 - (y - 120) / 33.0, double(y)},
                                {542 + (y - 120) / 33.0, double(y)},
                                {543 + (y - 90) / 33.0, double(y + 25)},
                                {497 - (y - 90) / 33.0, double(y + 25)}});
    p.setBrush(QColor(255, 240, 140));
    p.drawRect(QRectF(506, 95, 28, 25));
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(QPolygonF{{500, 95}, {540, 95}, {520, 75}});
    p.setBrush(QColor(70, 50, 40));
    p.drawRoundedRect(QRectF(505, 270, 22, 46), 10, 10);
    return image;
}

QImage Interior() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(70, 62, 55));
    p.setPen(QPen(QColor(50, 44, 40), 3));
    // Every other row starts half a stone to the left, outside the picture, which gives the bond
    // of a wall. No brush is set yet, so the rectangles are outlines and the wall's colour stays.
    for (int row = 0; row < 480; row += 40)
        for (int x = (row / 40) % 2 ? -40 : 0; x < 640; x += 80)
            p.drawRect(x, row, 80, 40);
    // The glow fades to full transparency at its radius of 260, so filling the whole picture with
    // it leaves the far corners unchanged.
    QRadialGradient glow(QPointF(320, 140), 260);
    glow.setColorAt(0, QColor(255, 220, 120, 150));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(image.rect(), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 50));
    // Each step lies 30 pixels further right and 40 higher than the one before: the first is at
    // (60, 440), the last at (210, 240).
    for (int step = 0; step < 6; ++step)
        p.drawRect(60 + step * 30, 440 - step * 40, 120, 14);
    p.setBrush(QColor(40, 30, 25));
    p.drawRect(0, 440, 640, 40);
    return image;
}

QImage Boat() {
    QImage image(120, 60, QImage::Format_ARGB32);
    // The fill is needed, as a new image's pixels are undefined; whatever the painter leaves alone
    // stays see-through in the PNG.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 70, 30));
    p.drawPolygon(QPolygonF{{5, 40}, {115, 40}, {95, 58}, {22, 58}});
    p.setBrush(QColor(80, 60, 40));
    p.drawRect(58, 4, 4, 36);
    p.setBrush(QColor(245, 240, 225));
    p.drawPolygon(QPolygonF{{63, 6}, {63, 38}, {100, 38}});
    return image;
}

QImage Lamp() {
    QImage image(60, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QRectF(12, 20, 36, 42));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(22, 4, 16, 16);
    p.drawRect(18, 62, 24, 14);
    return image;
}

// A gull flapping its wings.
QByteArray GullGif() {
    // The first entry stands for transparency and is never matched to a drawn pixel. The other
    // three are the colours used below, so that flat areas keep their exact colour and just the
    // soft edges are rounded to the nearest.
    const QList<QRgb> palette = {qRgb(0, 0, 0), qRgb(250, 250, 250), qRgb(60, 60, 60), qRgb(240, 160, 40)};
    // Offsets of the wing tips from the shoulder, where negative is up. The fourth repeats the
    // second, so the wing passes the middle again before the loop returns to the top. The frame
    // number indexes this array, so the frame count of 4 passed below must not exceed its length.
    static constexpr double kWing[] = {-10.0, -3.0, 5.0, -3.0};
    return AnimatedGif(48, 32, palette, 4, 12, [](QPainter &p, int n) {
        const double wing = kWing[n];
        p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 18), QPointF(8, 18 + wing));
        p.drawLine(QPointF(24, 18), QPointF(40, 18 + wing));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QRectF(18, 14, 12, 8));
        p.setBrush(QColor(240, 160, 40));
        p.drawRect(QRectF(29, 17, 3, 2));
    });
}

// A short sea shanty as a format-0 MIDI file.
QByteArray Tune() {
    QByteArray track;
    // Writes the wait before an event, seven bits to a byte with the highest group first; each
    // byte but the last has its top bit set. 240 becomes 0x81 0x70, and 0 a single zero byte.
    // Every event needs such a wait before it, even when it is 0.
    auto delta = [&track](quint32 ticks) {
        QByteArray bytes;
        bytes.prepend(char(ticks & 0x7F));
        while (ticks >>= 7)
            bytes.prepend(char((ticks & 0x7F) | 0x80));
        track.append(bytes);
    };
    delta(0);
    track.append("\xFF\x51\x03\x09\x27\xC0", 6); // 100 beats a minute
    delta(0);
    track.append("\xC0\x15", 2); // accordion
    const int melody[] = {62, 64, 66, 67, 69, 67, 66, 64, 62, 66, 69, 74, 73, 69, 66, 64};
    for (int note : melody) {
        delta(0);
        track.append(char(0x90));
        track.append(char(note));
        track.append(char(80));
        // The header sets 240 ticks to a beat, so each note sounds for one beat, 0.6 seconds at
        // this tempo, and the sixteen notes take 9.6 seconds. The next note starts at the tick
        // where this one ends.
        delta(240);
        track.append(char(0x80));
        track.append(char(note));
        track.append(char(0));
    }
    delta(0);
    track.append("\xFF\x2F\x00", 3);
    QByteArray midi("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\xF0", 14);
    midi.append("MTrk");
    const quint32 size = track.size();
    // The track's length precedes it, so the events are collected first. MIDI stores numbers with
    // the high byte first, the reverse of the WAV file below.
    for (int shift = 24; shift >= 0; shift -= 8)
        midi.append(char((size >> shift) & 0xFF));
    midi.append(track);
    return midi;
}

// The shore's sound: a slow swell of low tones under a hiss of surf, four
// seconds that repeat without a seam (16-bit mono PCM at 22050 Hz).
QByteArray Sea() {
    constexpr int rate = 22050;
    constexpr int seconds = 4;
    constexpr int samples = rate * seconds;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    // A fixed seed makes every run write the same file.
    quint32 noise = 12345;
    double surf = 0;
    for (int n = 0; n < samples; ++n) {
        const double t = double(n) / rate;
        // Whole cycles in four seconds, so the end meets the start.
        const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * t / seconds);
        // A linear congruential generator that relies on unsigned overflow wrapping round. The
        // next line takes its upper 24 bits, scales them to -0.5 up to 0.5 and smooths them,
        // keeping 97 percent of the last value, which turns harsh hiss into a duller rush.
        noise = noise * 1664525u + 1013904223u;
        surf = 0.97 * surf + 0.03 * (double(noise >> 8) / double(1u << 24) - 0.5);
        const double tone = 0.25 * std::sin(2 * M_PI * 110 * t) + 0.15 * std::sin(2 * M_PI * 165 * t);
        const double value = swell * (0.6 * tone + 3.0 * surf);
        // The surf alone can reach 1.5 in theory, so the sum is clamped before the conversion,
        // where a value too large for 16 bits would otherwise be possible after louder settings.
        // The factor of 20000 leaves room below the limit of 32767.
        const auto sample = qint16(std::clamp(value, -1.0, 1.0) * 20000);
        pcm.append(char(sample & 0xFF));
        pcm.append(char((sample >> 8) & 0xFF));
    }
    auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
        return out;
    };
    QByteArray wav("RIFF");
    // The 36 counts what lies between the first size field and the samples: 4 bytes of type, 24 of
    // the format chunk and 8 of the data chunk's head. The samples take 88200 * 2 = 176400 bytes,
    // an even number, so no padding is needed.
    wav += le(36 + pcm.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(pcm.size(), 4) + pcm;
    return wav;
}

// The view from the lantern room all around the lighthouse, 1024 by 256
// pixels: sea and sky, and halfway round (straight ahead when the panorama
// opens) the door to the stairs.
QImage Panorama() {
    // The sky and sea change from top to bottom but not sideways, so the left and right edges
    // match where the view closes on itself.
    QImage image(1024, 256, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(30, 60, 130));
    sky.setColorAt(1, QColor(240, 200, 140));
    p.fillRect(0, 0, 1024, 140, sky);
    p.fillRect(0, 140, 1024, 116, QColor(30, 80, 120));
    // The width is a multiple of 64, so the wavelets keep their spacing across the joined edges.
    // Their rows take turns at y 150, 175 and 200.
    for (int x = 0; x < 1024; x += 64)
        p.fillRect(x, 150 + (x / 64 % 3) * 25, 40, 3, QColor(200, 220, 235));
    // The door spans x 452 to 572, which centres it on 512, half the width.
    p.fillRect(452, 72, 120, 160, QColor(110, 70, 40));
    p.fillRect(462, 82, 100, 150, QColor(150, 100, 60));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QRectF(540, 150, 10, 10));
    return image;
}

// The rippling water's mask of the Shore frame's sea: the region from the
// top of the sea (y 282) to the foot of the picture's sea (y 400), black where
// the water moves, white over the sand and the lighthouse's rock, which stay.
QImage ShoreSeaMask() {
    constexpr int top = 282;
    QImage mask(640, 118, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter p(&mask);
    // Smoothing would leave grey pixels along the edges, and the mask is meant to hold black and
    // white alone.
    p.setRenderHint(QPainter::Antialiasing, false);
    // With the shift, the shapes below can keep the coordinates they have in Shore: y 282 lands on
    // row 0 and y 399 on the last row, 117.
    p.translate(0, -top);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath sand;
    sand.moveTo(0, 400);
    sand.cubicTo(200, 370, 420, 390, 640, 360);
    sand.lineTo(640, 480);
    sand.lineTo(0, 480);
    p.drawPath(sand);
    // The rock and the foot of the tower are drawn 4 pixels larger on each side than in Shore, so
    // that their smoothed edges stay still as well.
    p.drawEllipse(QRectF(446, 296, 148, 68));
    p.drawRect(QRectF(486, 280, 68, 44));
    return mask;
}

// The lantern room: stone walls, a window on the night and a table for the
// projector.
QImage LanternRoom() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(70, 64, 58));
    p.setPen(QPen(QColor(50, 45, 40), 2));
    for (int y = 0; y < 480; y += 40)
        for (int x = (y / 40) % 2 * 40; x < 640; x += 80)
            p.drawRect(x, y, 80, 40);
    p.fillRect(QRect(120, 90, 400, 300), QColor(15, 20, 45));
    p.setPen(QPen(QColor(30, 25, 20), 8));
    // The frame must be drawn before the first brush is set, or its rectangle would be filled and
    // cover the night.
    p.drawRect(QRect(120, 90, 400, 300));
    p.fillRect(QRect(30, 390, 200, 40), QColor(110, 70, 40));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRect(60, 330, 120, 60));
    p.setPen(QPen(QColor(230, 220, 200), 3));
    p.drawLine(520, 470, 620, 400);
    // The keeper's logbook on its shelf.
    p.fillRect(QRect(535, 290, 90, 8), QColor(110, 70, 40));
    p.setPen(QPen(QColor(50, 30, 20), 2));
    p.setBrush(QColor(120, 40, 30));
    p.drawRect(QRect(550, 200, 60, 90));
    p.setPen(QPen(QColor(220, 190, 110), 2));
    p.drawLine(560, 220, 600, 220);
    p.drawLine(560, 230, 600, 230);
    return image;
}

// The logbook open on the desk: the left page takes the keeper's name and
// the frames visited, the right page is left for the keeper's sketch, and a
// ribbon at the corner closes the book.
QImage LogbookPages() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(90, 60, 40));
    p.setPen(QPen(QColor(60, 30, 20), 4));
    p.setBrush(QColor(120, 40, 30));
    p.drawRoundedRect(QRectF(30, 30, 580, 420), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(45, 42, 272, 396));
    p.drawRect(QRectF(323, 42, 272, 396));
    p.setPen(QPen(QColor(150, 130, 100), 1));
    p.drawLine(320, 42, 320, 438);
    // The ruled lines are for the right page alone, which begins at x 323; the left one stays
    // blank for the text.
    for (int y = 100; y < 430; y += 24)
        p.drawLine(345, y, 575, y);
    p.setPen(QColor(60, 45, 30));
    QFont title = p.font();
    title.setPointSize(16);
    title.setItalic(true);
    p.setFont(title);
    // Drawing text needs Qt's fonts, so this function must run after the QGuiApplication has been
    // made. The title is centred in a box as wide as the left page.
    p.drawText(QRectF(45, 55, 272, 40), Qt::AlignCenter, QStringLiteral("The keeper's logbook"));
    QFont caption = p.font();
    caption.setPointSize(10);
    // The caption's font is copied from the painter, which now holds the title's font, so the
    // italics have to be switched off again.
    caption.setItalic(false);
    p.setFont(caption);
    p.drawText(QPointF(70, 119), QStringLiteral("Keeper"));
    p.drawText(QPointF(70, 173), QStringLiteral("Frames visited"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 30, 40));
    // The ribbon comes after the pages and lies over them, hanging 10 pixels below the cover,
    // which ends at y 450. The arrow on it points left.
    p.drawPolygon(QPolygonF{{556, 400}, {596, 400}, {596, 460}, {576, 448}, {556, 460}});
    p.setBrush(QColor(240, 230, 200));
    p.drawPolygon(
        QPolygonF{{560, 422}, {574, 410}, {574, 417}, {592, 417}, {592, 427}, {574, 427}, {574, 434}});
    return image;
}

// The lamp's flame flickering, in yellow or, after the player touched it, in
// blue.
QByteArray FlameGif(QRgb outer, QRgb inner) {
    const QList<QRgb> palette = {qRgb(0, 0, 0), outer, inner, qRgb(60, 60, 60)};
    // The colours are captured by reference, which holds because AnimatedGif makes all its calls
    // to the drawing function before it returns.
    return AnimatedGif(60, 80, palette, 4, 15, [&](QPainter &p, int n) {
        // The four frames sway by about 0, 5, -0.3 and -5 pixels, so the tip goes right, back to
        // the middle and left before the loop starts over. The inner flame follows at half that
        // distance.
        const double sway = std::sin(n * 1.6) * 5;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(outer));
        p.drawPolygon(QPolygonF{{30 + sway, 4}, {48, 50}, {30, 66}, {12, 50}});
        p.setBrush(QColor(inner));
        p.drawEllipse(QRectF(22 + sway / 2, 36, 16, 24));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(20, 66, 20, 12));
    });
}

// The keeper's film: two seconds of a beam of light sweeping over the night
// sea, 25 JPEG pictures a second.
QByteArray KeeperFilm() {
    const int w = 160, h = 120, frames = 50;
    QList<QByteArray> pictures;
    for (int n = 0; n < frames; ++n) {
        QImage image(w, h, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(0, 0, w, 70, QColor(10, 15, 40));
        p.fillRect(0, 70, w, 50, QColor(10, 40, 70));
        // Dividing by frames - 1 lets the last picture reach the end of the sweep: the angle runs
        // from -1.2 at picture 0 to 1.2 at picture 49. It is measured from straight down, so the
        // beam passes over the water at mid-film.
        const double angle = -1.2 + 2.4 * n / (frames - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 160, 160));
        p.drawPolygon(QPolygonF{{80, 40},
                                {80 + 140 * std::sin(angle - 0.12), 40 + 90 * std::cos(angle - 0.12)},
                                {80 + 140 * std::sin(angle + 0.12), 40 + 90 * std::cos(angle + 0.12)}});
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(74, 36, 12, 34);
        // The painter has to finish before the image is encoded.
        p.end();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 80);
        pictures.append(jpeg);
    }
    // The size must be that of the pictures, as it goes into the film's headers unchecked.
    return MotionJpegAvi(pictures, w, h, 25);
}

// The project's mouse pointer: a brass arrow pointing with its tip.
QByteArray BrassPointer() {
    const int size = 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 10), 1.5));
    p.setBrush(QColor(220, 170, 60));
    p.drawPolygon(QPolygonF{{1, 1}, {1, 22}, {7, 17}, {12, 27}, {16, 25}, {11, 16}, {19, 16}});
    p.end();
    // The arrow's first corner is at (1, 1), and the hot spot has to move with it if the shape
    // changes.
    return CursorFile(image, 1, 1); // the hot spot at the tip
}

} // namespace

// The rock pool, its crab and the inventory's item icons.
bool DrawInventoryMedia(const QDir &game);

int main(int argc, char *argv[]) {
    // Qt picks its platform when the application object is made, so this must come first. It lets
    // the program run without a display, and replaces any value set outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The count is checked after Qt has taken out the options it knows, so those do not count as a
    // folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample_game_media <game folder>\n");
        return 2;
    }
    const QDir game(QString::fromLocal8Bit(argv[1]));
    // Files written before a failure stay in place, and those after it are not tried. The format
    // of Shore.rwm is named because Qt cannot tell it from that ending.
    const bool ok =
        Shore().save(game.filePath("Frames/shore.png")) &&
        Interior().save(game.filePath("Frames/lighthouse.png")) &&
        Boat().save(game.filePath("Areas/boat.png")) && Lamp().save(game.filePath("Areas/lamp.png")) &&
        Save(GullGif(), game.filePath("Areas/gull.gif")) && Save(Tune(), game.filePath("Areas/tune.mid")) &&
        Save(Sea(), game.filePath("Areas/sea.wav")) && DrawInventoryMedia(game) &&
        Panorama().save(game.filePath("Areas/panorama.bmp")) &&
        ShoreSeaMask().save(game.filePath("Frames/Shore.rwm"), "BMP") &&
        LanternRoom().save(game.filePath("Frames/lantern.png")) &&
        LogbookPages().save(game.filePath("Frames/logbook.png")) &&
        Save(FlameGif(qRgb(250, 190, 40), qRgb(255, 250, 200)), game.filePath("Areas/flame.gif")) &&
        Save(FlameGif(qRgb(60, 120, 250), qRgb(200, 230, 255)), game.filePath("Areas/flame2.gif")) &&
        Save(KeeperFilm(), game.filePath("Frames/keeper.avi")) &&
        Save(BrassPointer(), game.filePath("Icons/pointer.cur"));
    // The message names the folder and not the file, whichever step failed.
    if (!ok) std::fprintf(stderr, "sample_game_media: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}

namespace {

QImage Tidepool() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 640, 480, QColor(205, 185, 140));
    p.setPen(Qt::NoPen);
    // The rocks round the pool.
    p.setBrush(QColor(110, 100, 95));
    // The rocks run past the picture's edges, where they are cut off, and are painted before the
    // water so that the pool covers their inner sides.
    for (const QRectF &rock : {QRectF(-40, -30, 300, 170), QRectF(380, -50, 320, 190),
                               QRectF(520, 330, 180, 190), QRectF(-60, 300, 150, 120)})
        p.drawEllipse(rock);
    QRadialGradient water(QPointF(330, 320), 260);
    water.setColorAt(0, QColor(60, 150, 170));
    water.setColorAt(1, QColor(20, 70, 100));
    p.setBrush(water);
    p.drawEllipse(QRectF(90, 170, 470, 260));
    p.setBrush(QColor(40, 120, 70, 160));
    // The remainder of x sets the depth of each weed, giving an uneven row without random numbers:
    // x 140 starts at y 354, 195 at 330 and 250 at 342.
    for (int x = 140; x < 520; x += 55)
        p.drawEllipse(QRectF(x, 330 + (x % 3) * 12, 26, 60));
    return image;
}

QImage Crab() {
    QImage image(80, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 40, 20), 3));
    // The legs mirror each other about x 40, the middle of the picture. They are drawn before the
    // body, which hides their inner ends.
    for (int leg = 0; leg < 3; ++leg) {
        p.drawLine(QPointF(28, 30 + leg * 4), QPointF(10, 38 + leg * 5));
        p.drawLine(QPointF(52, 30 + leg * 4), QPointF(70, 38 + leg * 5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 70, 40));
    p.drawEllipse(QRectF(22, 18, 36, 24));
    p.drawEllipse(QRectF(4, 4, 16, 12));
    p.drawEllipse(QRectF(60, 4, 16, 12));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(32, 20, 4, 4));
    p.drawEllipse(QRectF(44, 20, 4, 4));
    return image;
}

// The item icons are 32 x 32 pixels.
QImage Icon(const QColor &ground) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(ground);
    return image;
}

QImage Feather() {
    QImage image = Icon(QColor(40, 60, 90));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    QPainterPath vane;
    vane.moveTo(6, 28);
    vane.cubicTo(4, 14, 18, 4, 28, 3);
    vane.cubicTo(24, 14, 16, 24, 6, 28);
    p.drawPath(vane);
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.drawLine(QPointF(4, 30), QPointF(26, 6));
    return image;
}

QImage Shell() {
    QImage image = Icon(QColor(40, 60, 90));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 120, 120), 1.5));
    p.setBrush(QColor(250, 200, 190));
    QPainterPath fan;
    fan.moveTo(16, 28);
    fan.lineTo(3, 12);
    fan.cubicTo(8, 2, 24, 2, 29, 12);
    fan.closeSubpath();
    p.drawPath(fan);
    for (int x : {8, 12, 16, 20, 24})
        p.drawLine(QPointF(16, 27), QPointF(x, 7));
    return image;
}

// Joins the two other icons, so a change to the shell or the feather shows here as well.
QImage Charm() {
    QImage image = Shell();
    QPainter p(&image);
    // The feather is cut out without its 2-pixel border and shrunk from 28 to 22 pixels. Its
    // ground comes along and covers the shell beneath; it goes unnoticed against the shell's
    // ground because both use the same colour.
    p.drawImage(QRectF(10, 0, 22, 22), Feather().copy(2, 2, 28, 28));
    p.setPen(QPen(QColor(200, 170, 60), 2));
    p.drawLine(QPointF(16, 28), QPointF(22, 16));
    return image;
}

QImage BackArrow() {
    QImage image(64, 44, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.setBrush(QColor(240, 230, 200));
    // The corners mirror each other about y 22, half the height of 44, so the arrow sits level.
    p.drawPolygon(QPolygonF{{4, 22}, {26, 4}, {26, 14}, {60, 14}, {60, 30}, {26, 30}, {26, 40}});
    return image;
}

} // namespace

// Declared ahead of main and defined outside the unnamed namespace, so that main can call it while
// the drawing functions it uses stay private to this file. Like main's own chain, it stops at the
// first picture that cannot be saved.
bool DrawInventoryMedia(const QDir &game) {
    return Tidepool().save(game.filePath("Frames/tidepool.png")) &&
           Crab().save(game.filePath("Areas/crab.png")) &&
           BackArrow().save(game.filePath("Areas/back.png")) &&
           Feather().save(game.filePath("Areas/feather.png")) &&
           Shell().save(game.filePath("Areas/shell.png")) && Charm().save(game.filePath("Areas/charm.png"));
}
