#include "forms/ControlBorder.h"

#include <QPainter>
#include <qdrawutil.h>

namespace forms {

namespace {
constexpr int kSunkenEdge = 2;
constexpr int kFlatLine = 1;
} // namespace

int borderWidth(int borderStyle, int appearance) {
    if (borderStyle == 0) return 0;
    return appearance == vbFlat ? kFlatLine : kSunkenEdge;
}

void paintBorder(QPainter &painter, const QRect &area, const QPalette &palette, int borderStyle,
                 int appearance) {
    if (borderStyle == 0) return;
    if (appearance == vbFlat) {
        painter.save();
        painter.setPen(palette.color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    qDrawShadePanel(&painter, area, palette, true, kSunkenEdge);
}

} // namespace forms
