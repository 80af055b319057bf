#include "forms/FileListControl.h"

#include <algorithm>

#include "automation/VbError.h"
#include "system/PathResolver.h"
#include "vbscript/UserWait.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

QString resolvedFolder(const QString &path) {
    QString real = sys::resolveExisting(path);
    if (real.isEmpty() || !QFileInfo(real).isDir()) return QString();
    while (real.size() > 1 && real.endsWith(u'/'))
        real.chop(1);
    return real;
}

FileListControl::FileListControl(QWidget *parent) : ListBoxControl(parent) {
    listCurrentFolder();
}

void FileListControl::listCurrentFolder() {
    path_ = resolvedFolder(QDir::currentPath());
    Refresh();
}

void FileListControl::setPath(const QString &path) {
    const QString folder = resolvedFolder(path);
    if (folder.isEmpty()) throw automation::VbError(automation::errc::kPathNotFound);
    path_ = folder;
    Refresh();
}

void FileListControl::setPattern(const QString &pattern) {
    patterns_ = FilePatterns(pattern);
    pattern_ = pattern;
    Refresh();
}

QString FileListControl::FileName() const {
    return ListItems::Text();
}

void FileListControl::setFileName(const QString &fileName) {
    const qsizetype cut = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    if (cut >= 0) setPath(fileName.left(cut + 1));
    const QString name = fileName.mid(cut + 1);
    if (name.contains(u'*') || name.contains(u'?'))
        setPattern(name);
    else if (!name.isEmpty())
        ListItems::setText(name);
}

void FileListControl::Refresh() {
    const QString selected = FileName();
    Clear();
    if (path_.isEmpty()) return;
    const QStringList files = QDir(path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        vbscript::checkRunDeadline();
        if (patterns_.matches(file)) AddItem(file);
    }
    if (!selected.isEmpty()) ListItems::setText(selected);
}

FileListControl *FileListControl::cloneSettings() const {
    auto *copy = new FileListControl(parentWidget());
    copy->copyControlSettings(*this);
    copy->setPalette(palette());
    copy->pattern_ = pattern_;
    copy->patterns_ = patterns_;
    copy->path_ = path_;
    copy->Refresh();
    return copy;
}

} // namespace forms
