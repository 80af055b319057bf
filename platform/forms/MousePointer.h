#pragma once

#include <QImage>
#include <QPoint>

#include <optional>

class QCursor;

namespace forms {

// The toolkit's mouse-pointer values, as scripts set them on a control, the
// window or the screen.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbIconPointer = 4;
inline constexpr int vbSizePointer = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbArrowHourglass = 13;
inline constexpr int vbArrowQuestion = 14;
inline constexpr int vbSizeAll = 15;
inline constexpr int vbCustom = 99;

// 0 to 15 and 99: the values a mouse-pointer property takes.
bool isMousePointer(int value);

// The pointer a value shows. The default shows nothing of its own (the
// object follows its container, or the screen overrides nothing); the custom
// pointer shows `icon`, or the arrow without one.
std::optional<QCursor> cursorOfMousePointer(int pointer, const std::optional<QCursor> &icon);

// The largest pointer, each way, that the player hands the display server.
// An X server closes the connection of a program that sends it a pointer
// picture larger than one request may carry (a 2048 x 2048 picture is 16
// MiB), and pointer themes stop at 256 pixels.
inline constexpr int kLargestPointerSide = 256;

// The pointer of a picture that points with `hotSpot`. A picture larger than
// kLargestPointerSide either way is scaled down to fit, keeping its
// proportions, and its hot spot is scaled with it.
QCursor cursorOfPicture(const QImage &picture, QPoint hotSpot);

// A mouse icon as a pointer and back. The picture's offset() holds the point
// that points, so a pointer file's hot spot survives the trip through a
// picture object; a plain picture points with its top-left corner.
QCursor cursorOfIcon(const QImage &icon);
QImage iconOfCursor(const QCursor &cursor);

} // namespace forms
