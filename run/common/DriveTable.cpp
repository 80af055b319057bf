#include "common/DriveTable.h"

#include "common/UserSettings.h"

#include "system/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Process-wide: the system's table of mounts; tests put a file of their own in
// its place.
QString MountTableFile = QStringLiteral("/proc/self/mountinfo");

namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'V';
constexpr char kFirstMountedDisc = 'D';

bool isCDFileSystem(const QString &type) {
    return type == QLatin1String("iso9660") || type == QLatin1String("udf");
}

// Mount points escape blanks, tabs, line breaks and backslashes as \ooo.
QString unescapeMountPoint(const QByteArray &field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

// The mount points of CD file systems, in the table's order. A line reads
// "id parent major:minor root mount-point options [tags] - type source ...".
QStringList mountedDiscs() {
    QFile table(MountTableFile);
    QStringList discs;
    if (!table.open(QIODevice::ReadOnly)) return discs;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 5 || dash + 1 >= fields.size()) continue;
        if (isCDFileSystem(QString::fromLatin1(fields[dash + 1]))) discs << unescapeMountPoint(fields[4]);
    }
    return discs;
}

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

DriveEntry findDrive(const QString &letter) {
    if (letter.isEmpty()) return {};
    const QChar wanted = letter.at(0).toUpper();
    for (const DriveEntry &drive : ReadDriveTable())
        if (drive.Letter == wanted) return drive;
    return {};
}

} // namespace

std::vector<DriveEntry> ReadDriveTable() {
    std::vector<DriveEntry> drives;
    QList<QChar> taken;
    for (char c = kFirstLetter; c <= kLastLetter; ++c) {
        const QString folder = GetUserSetting(QStringLiteral("Drive") + QLatin1Char(c));
        if (folder.isEmpty()) continue;
        drives.push_back({QLatin1Char(c), kCDRomDrive, withSlash(folder)});
        taken << QLatin1Char(c);
    }
    char next = kFirstMountedDisc;
    for (const QString &mountPoint : mountedDiscs()) {
        while (next <= kLastLetter && taken.contains(QLatin1Char(next)))
            ++next;
        if (next > kLastLetter) break;
        drives.push_back({QLatin1Char(next), kCDRomDrive, withSlash(mountPoint)});
        ++next;
    }
    std::sort(drives.begin(), drives.end(),
              [](const DriveEntry &a, const DriveEntry &b) { return a.Letter < b.Letter; });
    return drives;
}

int DriveType(const QString &letter) {
    return findDrive(letter).Type;
}

QString PathOnDrive(const QString &letter, const QString &relative) {
    const DriveEntry drive = findDrive(letter);
    if (drive.Root.isEmpty()) return letter + QStringLiteral(":\\") + relative;
    // A disc is one more folder that the game's own names may lead into.
    sys::allowFolder(drive.Root);
    return drive.Root + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool FileExistsOnDrive(const QString &letter, const QString &relative) {
    if (findDrive(letter).Root.isEmpty()) return false;
    return sys::fileExists(PathOnDrive(letter, relative));
}

bool DriveHasEntries(const QString &letter) {
    const DriveEntry drive = findDrive(letter);
    if (drive.Root.isEmpty()) return false;
    return !QDir(drive.Root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}
