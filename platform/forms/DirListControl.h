#pragma once

#include "forms/Control.h"
#include "forms/WidgetColors.h"

#include <QListWidget>

namespace forms {

// The folder list: the open folder (its Path) under the folders that lead to
// it, then its subfolders. Scripts number the subfolders from 0 and the open
// folder -1, its parent -2 and so on up; List gives each entry's full path.
// Only folders the path resolver allows are shown: the chain upwards stops
// where the resolver stops.
class DirListControl : public QListWidget, public Control {
    Q_OBJECT
public:
    explicit DirListControl(QWidget *parent = nullptr);

    QColor BackColor() const { return palette().color(QPalette::Base); }
    void setBackColor(const QColor &color) { setPaletteColor(*this, QPalette::Base, color); }
    QColor ForeColor() const { return palette().color(QPalette::Text); }
    void setForeColor(const QColor &color) { setPaletteColor(*this, QPalette::Text, color); }
    QString Path() const { return path_; }
    // Error 76 "Path not found" for a folder the resolver does not find.
    void setPath(const QString &path);
    // The number of subfolders.
    int ListCount() const { return int(subfolders_.size()); }
    // Error 381 for an index outside -(number of folders above + 1) to
    // ListCount - 1.
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index); // error 380 outside the list
    void Refresh();
    // Lists the current folder, or nothing when the resolver does not allow
    // it (a new game's list starts in the game folder).
    void listCurrentFolder();

    DirListControl *cloneSettings() const;

private:
    // The row of the list that shows entry `index` (-1, the open folder, comes
    // after the folders above it).
    int rowOf(int index) const { return int(ancestors_.size()) + 1 + index; }
    QString path_;
    QStringList ancestors_;  // the open folder's parents, the topmost first
    QStringList subfolders_; // full paths
};

} // namespace forms
