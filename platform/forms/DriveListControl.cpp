#include "forms/DriveListControl.h"

#include "automation/VbError.h"

namespace forms {

DriveListControl::DriveListControl(QWidget *parent) : ComboBoxControl(parent) {
    setEditable(false);
}

void DriveListControl::setDrives(const QStringList &letters) {
    Clear();
    for (const QString &letter : letters)
        AddItem(letter.left(1).toLower() + u':');
    if (ListCount() > 0) setListIndex(0);
}

void DriveListControl::setDrive(const QString &drive) {
    const QString letter = drive.left(1).toLower();
    for (int row = 0; !letter.isEmpty() && row < ListCount(); ++row)
        if (List(row).startsWith(letter)) return setListIndex(row);
    throw automation::VbError(automation::errc::kDeviceUnavailable);
}

DriveListControl *DriveListControl::cloneSettings() const {
    auto *copy = new DriveListControl(parentWidget());
    copyComboSettings(*copy);
    copy->setCurrentIndex(currentIndex());
    return copy;
}

} // namespace forms
