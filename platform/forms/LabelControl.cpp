#include "forms/LabelControl.h"

#include "forms/ControlText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace forms {

namespace {
QString withPlainLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

LabelControl::LabelControl(QWidget *parent) : WindowlessControl(parent) {
    backColor_ = palette().color(QPalette::Button);
}

void LabelControl::setCaption(const QString &caption) {
    caption_ = takenText(caption);
    fitToCaption();
    update();
}

void LabelControl::setForeColor(const QColor &color) {
    foreColor_ = color;
    update();
}

void LabelControl::setBackColor(const QColor &color) {
    backColor_ = color;
    update();
}

void LabelControl::setBackStyle(int backStyle) {
    backStyle_ = backStyle;
    update();
}

void LabelControl::setBorderStyle(int borderStyle) {
    borderStyle_ = borderStyle;
    update();
}

void LabelControl::setAppearance(int appearance) {
    appearance_ = appearance;
    update();
}

void LabelControl::setAlignment(int alignment) {
    alignment_ = alignment;
    update();
}

void LabelControl::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    fitToCaption();
    update();
}

void LabelControl::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToCaption();
    update();
}

void LabelControl::setUseMnemonic(bool useMnemonic) {
    useMnemonic_ = useMnemonic;
    fitToCaption();
    update();
}

int LabelControl::textFlags() const {
    const int horizontal = alignment_ == vbRightJustify ? Qt::AlignRight
                           : alignment_ == vbCenter     ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextWordWrap | (useMnemonic_ ? Qt::TextShowMnemonic : 0);
}

void LabelControl::fitToCaption() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    const QString text = withPlainLineBreaks(caption_);
    if (wordWrap_) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, width(), 1 << 20), textFlags(), text);
        resize(width(), std::max(needed.height(), metrics.height()));
        return;
    }
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), textFlags() & ~Qt::TextWordWrap, text);
    const int newWidth = needed.width();
    const int newHeight = std::max(needed.height(), metrics.height());
    // The edge the alignment names stays where it is: a centred label grows
    // about its centre.
    int left = x();
    if (alignment_ == vbRightJustify)
        left = x() + width() - newWidth;
    else if (alignment_ == vbCenter)
        left = x() + (width() - newWidth) / 2;
    setGeometry(left, y(), newWidth, newHeight);
}

LabelControl *LabelControl::cloneSettings() const {
    // Made outside the container: copyControlSettings places it there.
    auto *copy = new LabelControl;
    copy->copyControlSettings(*this);
    copy->foreColor_ = foreColor_;
    copy->backColor_ = backColor_;
    copy->backStyle_ = backStyle_;
    copy->borderStyle_ = borderStyle_;
    copy->appearance_ = appearance_;
    copy->alignment_ = alignment_;
    copy->wordWrap_ = wordWrap_;
    copy->autoSize_ = autoSize_;
    copy->useMnemonic_ = useMnemonic_;
    copy->setCaption(caption_);
    return copy;
}

void LabelControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (backStyle_ != 0) painter.fillRect(rect(), backColor_);
    painter.setPen(foreColor_);
    painter.setFont(font());
    paintBorder(painter, rect(), palette(), borderStyle_, appearance_);
    const int border = borderWidth(borderStyle_, appearance_);
    const QRect text = rect().adjusted(border, border, -border, -border);
    painter.drawText(text, textFlags(), withPlainLineBreaks(caption_));
}

void LabelControl::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitToCaption();
}

} // namespace forms
