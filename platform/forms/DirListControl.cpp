#include "forms/DirListControl.h"

#include "automation/VbError.h"
#include "forms/FileListControl.h"
#include "system/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

namespace {
QString folderName(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}
} // namespace

DirListControl::DirListControl(QWidget *parent) : QListWidget(parent), Control(this) {
    setSelectionMode(SingleSelection);
    listCurrentFolder();
}

void DirListControl::listCurrentFolder() {
    path_ = resolvedFolder(QDir::currentPath());
    Refresh();
}

void DirListControl::setPath(const QString &path) {
    const QString folder = resolvedFolder(path);
    if (folder.isEmpty()) throw automation::VbError(automation::errc::kPathNotFound);
    path_ = folder;
    Refresh();
}

QString DirListControl::List(int index) const {
    const int row = rowOf(index);
    if (row < 0 || index >= ListCount())
        throw automation::VbError(automation::errc::kInvalidPropertyArrayIndex);
    if (index >= 0) return subfolders_[index];
    if (index == -1) return path_;
    return ancestors_[row];
}

int DirListControl::ListIndex() const {
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first()) - rowOf(0);
}

void DirListControl::setListIndex(int index) {
    if (rowOf(index) < 0 || index >= ListCount())
        throw automation::VbError(automation::errc::kInvalidPropertyValue);
    setCurrentRow(rowOf(index), QItemSelectionModel::ClearAndSelect);
}

void DirListControl::Refresh() {
    clear();
    ancestors_.clear();
    subfolders_.clear();
    if (path_.isEmpty()) return;
    QDir up(path_);
    while (up.cdUp() && !resolvedFolder(up.absolutePath()).isEmpty())
        ancestors_.prepend(up.absolutePath());
    const QStringList names =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        subfolders_ << QDir(path_).filePath(name);
    int depth = 0;
    for (const QString &ancestor : ancestors_)
        addItem(QString(depth++ * 2, u' ') + folderName(ancestor));
    addItem(QString(depth++ * 2, u' ') + folderName(path_));
    for (const QString &subfolder : subfolders_)
        addItem(QString(depth * 2, u' ') + folderName(subfolder));
    setCurrentRow(rowOf(-1), QItemSelectionModel::ClearAndSelect);
}

DirListControl *DirListControl::cloneSettings() const {
    auto *copy = new DirListControl(parentWidget());
    copy->copyControlSettings(*this);
    copy->setPalette(palette());
    copy->path_ = path_;
    copy->Refresh();
    return copy;
}

} // namespace forms
