#pragma once

#include "forms/Control.h"
#include "forms/WidgetColors.h"

#include <QLineEdit>

namespace forms {

class PasswordCharStyle;

// The text box: one line of editable text. Locked makes it read-only to the
// player while scripts may still change it; a PasswordChar shows that
// character in place of each one typed; Alignment places the text left (0),
// right (1) or centred (2). MaxLength 0 means no limit but the most any
// control takes (ControlText.h), which also bounds a larger one. A text box is
// single-line as the game window's template was made; MultiLine only reports
// that, as BorderStyle and Appearance report its border.
class TextBoxControl : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit TextBoxControl(QWidget *parent = nullptr);
    ~TextBoxControl() override;

    QColor BackColor() const { return palette().color(QPalette::Base); }
    void setBackColor(const QColor &color) { setPaletteColor(*this, QPalette::Base, color); }
    QColor ForeColor() const { return palette().color(QPalette::Text); }
    void setForeColor(const QColor &color) { setPaletteColor(*this, QPalette::Text, color); }
    int MaxLength() const;
    void setMaxLength(int length); // 0: no limit
    QChar PasswordChar() const { return passwordChar_; }
    void setPasswordChar(QChar character); // a null character shows the text
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool MultiLine() const { return false; }
    // The border the template was made with: a single line (BorderStyle 1)
    // drawn sunken (Appearance 1, 3D), the frame of the line edit.
    int BorderStyle() const { return hasFrame() ? 1 : 0; }
    int Appearance() const { return 1; }

    TextBoxControl *cloneSettings() const;

private:
    QChar passwordChar_;
    int alignment_ = 0;
    int maxLength_ = 0;
    PasswordCharStyle *passwordStyle_ = nullptr;
};

} // namespace forms
