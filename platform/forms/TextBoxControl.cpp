#include "forms/TextBoxControl.h"

#include "forms/ControlText.h"
#include "forms/LabelControl.h"

#include <QProxyStyle>

#include <algorithm>

namespace forms {

// Qt asks the style for the character a password field shows; this style
// answers the text box's own.
class PasswordCharStyle final : public QProxyStyle {
public:
    PasswordCharStyle(QWidget *owner, QChar character) : character_(character) { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return character_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar character_;
};

TextBoxControl::TextBoxControl(QWidget *parent) : QLineEdit(parent), Control(this) {
    QLineEdit::setMaxLength(int(kMostControlText));
}

TextBoxControl::~TextBoxControl() = default;

int TextBoxControl::MaxLength() const {
    return maxLength_;
}

void TextBoxControl::setMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    QLineEdit::setMaxLength(
        int(maxLength_ == 0 ? kMostControlText : std::min<qsizetype>(maxLength_, kMostControlText)));
}

void TextBoxControl::setPasswordChar(QChar character) {
    passwordChar_ = character;
    if (character.isNull()) {
        setEchoMode(Normal);
        return;
    }
    // The line edit reads its password character when its style changes.
    PasswordCharStyle *previous = passwordStyle_;
    passwordStyle_ = new PasswordCharStyle(this, character);
    setStyle(passwordStyle_);
    delete previous;
    setEchoMode(Password);
}

void TextBoxControl::setAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == vbRightJustify ? Qt::AlignRight
                                     : alignment == vbCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

TextBoxControl *TextBoxControl::cloneSettings() const {
    auto *copy = new TextBoxControl(parentWidget());
    copy->copyControlSettings(*this);
    copy->setMaxLength(MaxLength());
    copy->setReadOnly(isReadOnly());
    copy->setPasswordChar(passwordChar_);
    copy->setAlignment(alignment_);
    copy->setPalette(palette());
    copy->setText(text());
    return copy;
}

} // namespace forms
