#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <functional>

class QPainter;

// An animated GIF of `frames` pictures of w x h drawn by `draw` (given the
// picture's number), each shown `delayCs` hundredths of a second, looping
// without end. Index 0 of `palette` (up to 256 colours) is transparent; each
// pixel takes the nearest other colour.
QByteArray AnimatedGif(int w, int h, const QList<QRgb> &palette, int frames, int delayCs,
                       const std::function<void(QPainter &, int)> &draw);

// An AVI file of Motion-JPEG pictures, all key frames, shown
// `framesPerSecond` a second: a film any player plays without an encoder.
QByteArray MotionJpegAvi(const QList<QByteArray> &pictures, int width, int height, int framesPerSecond);

// A cursor file holding one square 32-bit picture (up to 255 pixels) whose
// alpha channel is its shape, pointing at (hotX, hotY).
QByteArray CursorFile(const QImage &image, int hotX, int hotY);
