#include "forms/FrameControl.h"

#include "forms/ControlText.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {

namespace {
// The caption starts this many pixels from the frame's left edge, with this
// much back colour on either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionMargin = 2;
} // namespace

FrameControl::FrameControl(QWidget *parent) : PictureBox(parent) {}

void FrameControl::setCaption(const QString &caption) {
    caption_ = takenText(caption, kMostCaptionText);
    update();
}

void FrameControl::paintEvent(QPaintEvent *event) {
    PictureBox::paintEvent(event);
    if (BorderStyle() == 0 || caption_.isEmpty()) return;
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect text(kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(text.adjusted(-kCaptionMargin, 0, kCaptionMargin, 0), BackColor());
    painter.setFont(font());
    painter.setPen(ForeColor());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption_);
}

} // namespace forms
