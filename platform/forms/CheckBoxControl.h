#pragma once

#include "forms/Control.h"
#include "forms/WidgetColors.h"

#include <QCheckBox>

namespace forms {

// Values of a check box.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// The check box: Value unchecked (0), checked (1) or grayed (2); its caption
// beside the box, with "&" marking a mnemonic; Alignment 0 puts the box on
// the left of the caption, 1 on the right.
class CheckBoxControl : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBoxControl(QWidget *parent = nullptr);

    QColor BackColor() const { return palette().color(QPalette::Window); }
    void setBackColor(const QColor &color) { setPaletteColor(*this, QPalette::Window, color); }
    QColor ForeColor() const { return palette().color(QPalette::WindowText); }
    void setForeColor(const QColor &color) { setPaletteColor(*this, QPalette::WindowText, color); }
    int Value() const;
    void setValue(int value); // 0, 1 or 2
    int Alignment() const { return layoutDirection() == Qt::RightToLeft ? 1 : 0; }
    void setAlignment(int alignment);

    CheckBoxControl *cloneSettings() const;

protected:
    void nextCheckState() override;
};

} // namespace forms
