#include "system/IniFile.h"

#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"
#include "system/Text1252.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace sys {
namespace {

// One line of a settings file, classified.
struct Line {
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    QString name;  // section or key name, trimmed
    QString value; // key lines: the raw value, trimmed
};

QList<QByteArray> splitLines(const QByteArray &content) {
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

Line classify(const QByteArray &raw) {
    const QString text = fromWindows1252(raw).trimmed();
    Line line;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        line.kind = Line::Kind::Section;
        line.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
    } else if (!text.isEmpty() && !text.startsWith(u';')) {
        const qsizetype eq = text.indexOf(u'=');
        line.kind = Line::Kind::Key;
        line.name = text.left(eq < 0 ? text.size() : eq).trimmed();
        if (eq >= 0) line.value = text.mid(eq + 1).trimmed();
    }
    return line;
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString &value) {
    if (value.size() > 1 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString lookupProfileValue(const QByteArray &content, const QString &section, const QString &key,
                           bool *found) {
    if (found) *found = false;
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    bool inSection = false;
    bool sectionSeen = false;
    for (const QByteArray &raw : splitLines(content)) {
        const Line line = classify(raw);
        if (line.kind == Line::Kind::Section) {
            // Only the first section of a name counts, as the system's reader does.
            if (inSection) return {};
            inSection = !sectionSeen && sameName(line.name, wantedSection);
            sectionSeen = sectionSeen || inSection;
        } else if (inSection && line.kind == Line::Kind::Key && sameName(line.name, wantedKey)) {
            if (found) *found = true;
            return unquoted(line.value);
        }
    }
    return {};
}

QByteArray updateProfileContent(const QByteArray &content, const QString &section, const QString &key,
                                const QString &value) {
    QList<QByteArray> lines = splitLines(content);
    const QByteArray keyLine = toWindows1252(key.trimmed() + u'=' + value);
    qsizetype sectionAt = -1;
    qsizetype insertAt = -1; // after the last non-empty line of the section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = classify(lines[i]);
        if (line.kind == Line::Kind::Section) {
            if (sectionAt >= 0) break;
            if (sameName(line.name, section.trimmed())) sectionAt = insertAt = i;
        } else if (sectionAt >= 0) {
            if (line.kind == Line::Kind::Key && sameName(line.name, key.trimmed())) {
                lines[i] = toWindows1252(line.name + u'=' + value);
                insertAt = -1;
                break;
            }
            if (!lines[i].trimmed().isEmpty()) insertAt = i;
        }
    }
    if (sectionAt < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QByteArray());
        lines.append(toWindows1252(u'[' + section.trimmed() + u']'));
        lines.append(keyLine);
    } else if (insertAt >= 0) {
        lines.insert(insertAt + 1, keyLine);
    }
    QByteArray out = lines.join("\r\n");
    out.append("\r\n");
    return out;
}

QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue) {
    const QString real = resolveExisting(file);
    if (real.isEmpty() || real.endsWith(u'/')) return defaultValue;
    QFile in(real);
    if (isFileLargerThan(real, kLargestSettingsFileBytes) || !in.open(QIODevice::ReadOnly))
        return defaultValue;
    bool found = false;
    const QString value = lookupProfileValue(in.readAll(), section, key, &found);
    return found ? value : defaultValue;
}

bool writeProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value) {
    const QString real = resolveForWrite(file);
    if (real.isEmpty() || real.endsWith(u'/')) return false;
    QByteArray content;
    QFile existing(real);
    if (existing.exists()) {
        if (isFileLargerThan(real, kLargestSettingsFileBytes) || !existing.open(QIODevice::ReadOnly))
            return false;
        content = existing.readAll();
        existing.close();
    }
    // Written aside and renamed into place, so a failure never leaves half a file.
    QSaveFile out(real);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(updateProfileContent(content, section, key, value));
    const bool written = out.commit();
    invalidatePathCache(real);
    return written;
}

} // namespace sys
