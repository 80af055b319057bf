#pragma once

#include <QByteArray>
#include <QString>

namespace sys {

// Settings files of sections and keys, with the behaviour of the Windows
// private-profile functions: "[Section]" lines, "key=value" lines, ";"
// comment lines; section and key names compared without regard to letter
// case and trimmed; values trimmed, and one pair of matching surrounding
// quotes (" or ') removed. The first matching section and key win. Text is
// Windows-1252.

// The value of `key` in `section` of `file` (a game path), or `defaultValue`
// when the file, the section or the key is missing, or when the file is
// larger than kLargestSettingsFileBytes.
QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue = QString());

// Sets `key` in `section` to `value`, creating the file (not its folder), the
// section and the key as needed and replacing an existing value in place;
// every other line is kept. Lines end in CRLF. False when the file cannot be
// read (or is larger than kLargestSettingsFileBytes) or written.
bool writeProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value);

// The lookup of readProfileString over the bytes of a file already read.
// `found` (when given) tells whether the key exists.
QString lookupProfileValue(const QByteArray &content, const QString &section, const QString &key,
                           bool *found = nullptr);

// The new content of a file after writing one value, from its old content.
QByteArray updateProfileContent(const QByteArray &content, const QString &section, const QString &key,
                                const QString &value);

} // namespace sys
