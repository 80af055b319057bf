#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

namespace sys {
class ValueFileReader;
}

// The rippling-water description of a frame (Frames\<frame>.rwe), written by
// the authoring tool: six values the player does not use, the region of the
// game area in pixels, the wave's parameter and speed, and an optional
// reverse flag that older files lack.
struct RipplingWaterFile {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t RippleParam = 0;
    int16_t RippleSpeed = 0;
    bool RippleReverse = false;

    QRect region() const { return QRect(X, Y, Width, Height); }
};

// Reads the file named by a game path. Raises the value file's errors: 53
// for a missing file, 62 when it ends before the speed, 6 when a value does
// not fit 16 bits, 13 for a value that is no number.
RipplingWaterFile ReadRipplingWaterFile(const QString &path);
RipplingWaterFile ReadRipplingWaterFile(sys::ValueFileReader &in);
