/*
 * Paints the default pictures in code at fixed pixel sizes, sharing one edge and one face colour,
 * so they need no image file.
 */
#include "inventory/InventoryPictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kHandleWidth = 64;
constexpr int kHandleHeight = 12;
constexpr int kButtonSize = 32;
const QColor kEdge(200, 200, 200);
const QColor kFace(70, 70, 80);

} // namespace

QColor BuiltInBarColour() {
    return QColor(40, 40, 48);
}

QImage BuiltInHandlePicture() {
    QImage picture(kHandleWidth, kHandleHeight, QImage::Format_ARGB32);
    picture.fill(kFace);
    QPainter painter(&picture);
    painter.setPen(kEdge);
    // Starting one row above the picture clips the top edge away, while the bottom edge falls on
    // the last row, 11.
    painter.drawRect(0, -1, kHandleWidth - 1, kHandleHeight);
    painter.setBrush(kEdge);
    const int middle = kHandleWidth / 2;
    painter.drawPolygon(QPolygon({QPoint(middle - 6, 3), QPoint(middle + 6, 3), QPoint(middle, 9)}));
    return picture;
}

QImage BuiltInMenuButtonPicture() {
    QImage picture(kButtonSize, kButtonSize, QImage::Format_ARGB32);
    picture.fill(kFace);
    QPainter painter(&picture);
    painter.setPen(kEdge);
    painter.drawRect(0, 0, kButtonSize - 1, kButtonSize - 1);
    // The bars start at rows 9, 15 and 21, with three rows of face colour between them.
    for (int line = 0; line < 3; ++line)
        painter.fillRect(8, 9 + line * 6, kButtonSize - 16, 3, kEdge);
    return picture;
}
