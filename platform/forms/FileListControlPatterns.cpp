#include "forms/FileListControlPatterns.h"

#include "automation/VbError.h"

#include <QStringList>

namespace forms {

Wildcard::Wildcard(const QString &pattern) {
    for (const QChar c : pattern.toCaseFolded())
        if (c != u'*' || !folded_.endsWith(u'*')) folded_ += c;
    charactersNeeded_ = folded_.size() - folded_.count(u'*');
}

bool Wildcard::matchesFolded(QStringView name) const {
    if (charactersNeeded_ > name.size()) return false;
    const QStringView pattern = folded_;
    // The last "*" seen and the place in the name it was tried from: on a
    // mismatch the "*" takes one character more, so no earlier choice is
    // ever tried again.
    qsizetype n = 0, p = 0, star = -1, starFrom = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            starFrom = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++starFrom;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

FilePatterns::FilePatterns(const QString &patterns) {
    const QStringList parts = patterns.split(u';', Qt::SkipEmptyParts);
    if (patterns.size() > kLongestFilePattern || parts.size() > kMostFilePatterns)
        throw automation::VbError(automation::errc::kInvalidPropertyValue);
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        // "*.*" lists every file, those without an extension too.
        if (trimmed == QLatin1String("*.*")) everyFile_ = true;
        wildcards_.emplace_back(trimmed);
    }
}

bool FilePatterns::matches(const QString &name) const {
    if (everyFile_) return true;
    const QString folded = name.toCaseFolded();
    for (const Wildcard &wildcard : wildcards_)
        if (wildcard.matchesFolded(folded)) return true;
    return false;
}

} // namespace forms
