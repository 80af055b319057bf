#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>

// Windows pointer files written byte by byte from the published layouts of
// the icon directory, the device-independent bitmap and the RIFF "ACON"
// animated cursor, for tests of the pointer reader and the game's pointer.
namespace fixture {

// Every picture written here: the left half red, the right half blue, the
// top row transparent (through the mask, and the alpha channel at 32 bits).
// A cursor (.cur) stores `hotSpot`; an icon (.ico) stores none.
enum class PointerKind { Cursor, Icon };
QByteArray pointerFile(PointerKind kind, QSize size, int bitsPerPixel, QPoint hotSpot = {});

// The same picture stored as PNG inside the directory.
QByteArray pngPointerFile(PointerKind kind, QSize size, QPoint hotSpot = {});

// An animated cursor whose pictures are the given pointer files, in order.
QByteArray animatedCursorFile(const QList<QByteArray> &pictures);

} // namespace fixture
