#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Small media files written by code for the media tests and benchmarks.
namespace mediafixtures {

// A folder that lives as long as the test program.
QString folder();

// 16-bit mono PCM WAV with a sine tone.
QString writeWav(const QString &name, double seconds, int frequency = 440);

// A Standard MIDI File (format 0) playing `notes` quarter notes at 480 beats
// a minute: 125 ms each.
QString writeMidi(const QString &name, int notes);

// An animated GIF89a, each image one colour, `delayCs` hundredths of a second
// apart, looping without end.
QString writeGif(const QString &name, int width, int height, const QList<QColor> &images, int delayCs = 5);

// Encodes a generated source with libmpv's encoder. `source` is an lavfi
// graph, e.g. "sine=frequency=440:duration=0.3" or
// "color=c=red:size=32x24:rate=25:duration=0.4"; `format` one of the keys of
// the table in MediaFixtures.cpp ("mp3", "ogg", "avi", "mpg", "wmv").
// Returns the path, or "" when the encoder is not available.
QString encode(const QString &name, const QString &source, const QString &format);

// The usual files, made once per program (durations in the name).
QString wav300ms();
QString mp3300ms();
QString ogg300ms();
QString midi250ms();
QString aviRed400ms();  // 32x24, plain red, 25 pictures a second
QString mpgBlue400ms(); // 48x32, plain blue, 25 pictures a second

// Writes arbitrary bytes (for corrupt files).
QString writeBytes(const QString &name, const QByteArray &bytes);

} // namespace mediafixtures
