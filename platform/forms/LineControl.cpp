#include "forms/LineControl.h"

#include "forms/Twips.h"

#include <QPainter>

namespace forms {

LineControl::LineControl(QWidget *parent) : WindowlessControl(parent) {
    // Only the line itself is seen; the rest of its box shows what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fitToEnds();
}

void LineControl::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    fitToEnds();
    update();
}

void LineControl::setBorder(const BorderSettings &border) {
    border_ = border;
    fitToEnds();
    update();
}

void LineControl::fitToEnds() {
    const int margin = (border_.width + 1) / 2 + 1;
    const QPoint from(twipsToPixels(x1_), twipsToPixels(y1_));
    const QPoint to(twipsToPixels(x2_), twipsToPixels(y2_));
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
}

LineControl *LineControl::cloneSettings() const {
    // Made outside the container: copyControlSettings places it there.
    auto *copy = new LineControl;
    copy->copyControlSettings(*this);
    copy->border_ = border_;
    copy->setEnds(x1_, y1_, x2_, y2_);
    return copy;
}

void LineControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(borderPen(border_));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                     QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
}

} // namespace forms
