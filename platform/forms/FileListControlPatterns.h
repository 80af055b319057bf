#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace forms {

// The longest Pattern a file list takes, and the most ";"-separated patterns
// in it: a pattern names files as a path's last part does, and no path is
// longer; lists of a few kinds of file are what games show. Matching costs
// at most this many pattern characters per file, so a folder lists at once.
inline constexpr qsizetype kLongestFilePattern = 260;
inline constexpr qsizetype kMostFilePatterns = 32;

// One wildcard pattern of file names ("*" any run of characters, "?" one
// character, anything else itself), letter case aside. Read once; matching a
// name takes at most the name's length times the pattern's, and a pattern
// that needs more characters than the name has fails at once.
class Wildcard {
public:
    explicit Wildcard(const QString &pattern);
    // The name folded with QString::toCaseFolded.
    bool matchesFolded(QStringView foldedName) const;
    bool matches(const QString &name) const { return matchesFolded(name.toCaseFolded()); }

private:
    QString folded_;             // runs of "*" made one
    qsizetype charactersNeeded_; // all but the "*"
};

// The Pattern of a file list, read once when it is set: one or more wildcard
// patterns separated by ";", blanks around each ignored, "*.*" for every
// file, compared without regard to letter case.
class FilePatterns {
public:
    // Error 380 "Invalid property value" past kLongestFilePattern characters
    // or kMostFilePatterns patterns.
    explicit FilePatterns(const QString &patterns);

    bool matches(const QString &name) const;

private:
    std::vector<Wildcard> wildcards_;
    bool everyFile_ = false;
};

} // namespace forms
