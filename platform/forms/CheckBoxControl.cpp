#include "forms/CheckBoxControl.h"

namespace forms {

CheckBoxControl::CheckBoxControl(QWidget *parent) : QCheckBox(parent), Control(this) {
    // The box's back colour fills the whole control, under its caption too.
    setAutoFillBackground(true);
}

void CheckBoxControl::nextCheckState() {
    // Grayed is a value only scripts set: a click by the player unchecks a
    // checked box and checks any other.
    setValue(Value() == vbChecked ? vbUnchecked : vbChecked);
}

int CheckBoxControl::Value() const {
    switch (checkState()) {
        case Qt::Checked: return vbChecked;
        case Qt::PartiallyChecked: return vbGrayed;
        default: return vbUnchecked;
    }
}

void CheckBoxControl::setValue(int value) {
    setTristate(value == vbGrayed);
    setCheckState(value == vbGrayed    ? Qt::PartiallyChecked
                  : value == vbChecked ? Qt::Checked
                                       : Qt::Unchecked);
}

void CheckBoxControl::setAlignment(int alignment) {
    setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

CheckBoxControl *CheckBoxControl::cloneSettings() const {
    auto *copy = new CheckBoxControl(parentWidget());
    copy->copyControlSettings(*this);
    copy->setText(text());
    copy->setAlignment(Alignment());
    copy->setPalette(palette());
    copy->setValue(Value());
    return copy;
}

} // namespace forms
