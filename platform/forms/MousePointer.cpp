#include "forms/MousePointer.h"

#include <QCursor>
#include <QPixmap>

namespace forms {

bool isMousePointer(int value) {
    return (value >= vbDefault && value <= vbSizeAll) || value == vbCustom;
}

std::optional<QCursor> cursorOfMousePointer(int pointer, const std::optional<QCursor> &icon) {
    switch (pointer) {
        case vbDefault: return std::nullopt;
        case vbCrosshair: return QCursor(Qt::CrossCursor);
        case vbIbeam: return QCursor(Qt::IBeamCursor);
        // The four-headed sizing pointer; the desktop draws both alike.
        case vbSizePointer:
        case vbSizeAll: return QCursor(Qt::SizeAllCursor);
        case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case vbSizeNS: return QCursor(Qt::SizeVerCursor);
        case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case vbSizeWE: return QCursor(Qt::SizeHorCursor);
        case vbUpArrow: return QCursor(Qt::UpArrowCursor);
        case vbHourglass: return QCursor(Qt::WaitCursor);
        case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
        case vbArrowHourglass: return QCursor(Qt::BusyCursor);
        case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
        case vbCustom: return icon ? *icon : QCursor(Qt::ArrowCursor);
        // The arrow, and the icon pointer, which Linux desktops do not draw.
        default: return QCursor(Qt::ArrowCursor);
    }
}

QCursor cursorOfPicture(const QImage &picture, QPoint hotSpot) {
    if (picture.width() <= kLargestPointerSide && picture.height() <= kLargestPointerSide)
        return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
    const QImage scaled = picture.scaled(kLargestPointerSide, kLargestPointerSide, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
    const int x = static_cast<int>(qint64(hotSpot.x()) * scaled.width() / picture.width());
    const int y = static_cast<int>(qint64(hotSpot.y()) * scaled.height() / picture.height());
    return QCursor(QPixmap::fromImage(scaled), x, y);
}

QCursor cursorOfIcon(const QImage &icon) {
    return cursorOfPicture(icon, icon.offset());
}

QImage iconOfCursor(const QCursor &cursor) {
    QImage icon = cursor.pixmap().toImage();
    icon.setOffset(cursor.hotSpot());
    return icon;
}

} // namespace forms
