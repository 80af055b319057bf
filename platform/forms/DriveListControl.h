#pragma once

#include "forms/ComboBoxControl.h"

#include <QStringList>

namespace forms {

// The drive list: a drop-down of the drives the owner lends out, each shown
// as its letter in lower case and ":". Drive is the chosen one.
class DriveListControl : public ComboBoxControl {
    Q_OBJECT
public:
    explicit DriveListControl(QWidget *parent = nullptr);

    // The drive letters to offer; the first becomes the chosen drive.
    void setDrives(const QStringList &letters);
    QString Drive() const { return currentText(); }
    // Chooses the drive named by the text's first character; error 68
    // "Device unavailable" when the list has no such drive.
    void setDrive(const QString &drive);

    DriveListControl *cloneSettings() const;
};

} // namespace forms
