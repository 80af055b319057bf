#pragma once

#include "forms/FileListControlPatterns.h"
#include "forms/ListBoxControl.h"

namespace forms {

// The file list: the names of the files of one folder (its Path) that match
// its Pattern, by name without regard to letter case. The folder is found
// through the path resolver, so a list never shows a folder outside those
// the game may read. Pattern holds one or more wildcard patterns separated by
// ";" ("*" any run of characters, "?" one character, "*.*" every file),
// compared without regard to letter case; hidden files are left out. Listing
// a folder is work done inside a script's call: the script's time-out ends it.
class FileListControl : public ListBoxControl {
    Q_OBJECT
public:
    explicit FileListControl(QWidget *parent = nullptr);

    // The folder listed, as its real path.
    QString Path() const { return path_; }
    // Error 76 "Path not found" for a folder the resolver does not find.
    void setPath(const QString &path);
    QString Pattern() const { return pattern_; }
    // Error 380 for a pattern past the bounds of FilePatterns; the list
    // keeps the pattern it had.
    void setPattern(const QString &pattern);
    // The selected file's name, "" with none.
    QString FileName() const;
    // A name with a folder part sets Path, one with "*" or "?" sets Pattern,
    // and a plain name selects that file when the list has it.
    void setFileName(const QString &fileName);
    // Reads the folder again, keeping the selected name when it is still there.
    void Refresh();
    // Lists the current folder, or nothing when the resolver does not allow
    // it (a new game's list starts in the game folder).
    void listCurrentFolder();

    FileListControl *cloneSettings() const;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    FilePatterns patterns_{pattern_};
};

// The real folder a game path names, or "" when the resolver does not find
// it or it is not a folder; without a trailing "/" (the root aside).
QString resolvedFolder(const QString &path);

} // namespace forms
