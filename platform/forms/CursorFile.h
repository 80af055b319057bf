#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

class QCursor;

namespace forms {

// The first picture of a pointer file and the point of it that points.
struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};

// Reads a Windows pointer file from its bytes: a cursor (.cur, its hot spot
// from the file), an icon (.ico, pointing with its centre) or an animated
// cursor (.ani, its first picture). Pictures are stored either as PNG or as
// a device-independent bitmap of 1, 4, 8, 24 or 32 bits with its
// transparency mask. Nothing for bytes it cannot read.
std::optional<CursorPicture> readCursorFile(const QByteArray &bytes);

// The pointer of a file: a pointer file as above, or any other picture,
// pointing with its top-left corner. Throws automation::VbError: 53 (File not
// found) for a missing file, 481 (Invalid picture) for one it cannot read or
// one larger than sys::kLargestPointerFileBytes.
QCursor loadCursorFile(const QString &path);

} // namespace forms
