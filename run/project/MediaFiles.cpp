/*
 * Finds the file that really holds a picture, sound or video the game names. FindMediaFile tries
 * the plain path, then the renamed forms from MakeEncryptedFileName, then the place LocateOnCD
 * gives, and stops at the first that exists. LocateOnCD builds its disc paths with
 * MakeEncryptedFileName too, so a change to the numbering affects both lookups.
 */
#include "project/MediaFiles.h"

#include "common/ErrorBox.h"
#include "common/FileServices.h"
#include "common/StopRoutines.h"
#include "project/CompatibilityValues.h"
#include "project/MultiCD.h"
#include "project/UiStrings.h"

#include "forms/MessageBox.h"
#include "system/Text1252.h"

#include <cstdlib>

namespace {

// A Windows-1252 byte from 0 to 255, lowered first so that letter case does not change the number.
int lowerCode(QChar c) {
    return static_cast<unsigned char>(sys::toWindows1252(QString(c).toLower()).at(0));
}

// Whether a file exists under the path, as a folder search finds it; the
// real path of a file the path names itself goes to `real`, for the caller to
// open without resolving the path again.
bool exists(const QString &path, QString *real) {
    const sys::FirstFile found = path.isEmpty() ? sys::FirstFile{} : SafeFindFile(path);
    *real = found.real;
    return !found.name.isEmpty();
}

} // namespace

QString MakeEncryptedFileName(const QString &path, bool bNoMix, bool bMedia) {
    const QString name = FileNameOf(path);
    // Five characters are the least with a letter, a dot and a three-letter extension; they also
    // keep the indexes 0 to 2 below in range.
    if (name.size() < 5) return path;
    int code = ScrambledExtensionCode(path.right(4).toLower(), bMedia);
    if (code == 0) return path;
    if (!bNoMix) {
        const int a = lowerCode(name.at(0));
        const int b = lowerCode(name.at(1));
        const int c = lowerCode(name.at(2));
        // With table number 10, "abc.xyz" gives |97 * 2 - 98 + 99 * 1| + 10 = 205, hence
        // "abc.205".
        code = std::abs(a * (code % 3 + 1) - b + c * (code % 2 + 1)) + code;
    }
    return path.left(path.size() - 4) + QLatin1Char('.') +
           QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

MediaFile FindMediaFile(const QString &path) {
    MediaFile found{path, {}};
    if (exists(path, &found.real)) return found;
    if (path.size() > 4) {
        for (const auto &[noMix, media] : {std::pair{false, false}, {false, true}, {true, false}}) {
            found.path = MakeEncryptedFileName(path, noMix, media);
            if (exists(found.path, &found.real)) return found;
        }
        // Tried last, since it may ask the player for a disc.
        found.path = LocateOnCD(path);
        if (exists(found.path, &found.real)) return found;
    }
    if (!GameStopped())
        forms::MsgBox(UiStrings[UiText::kFileMissing] + QLatin1Char('\n') + ShownFileName(found.path) +
                          QStringLiteral("\n\n") + UiStrings[UiText::kFileMayHaveMoved],
                      forms::vbExclamation, UiStrings[UiText::kErrorTitle]);
    return found;
}

QString ResolveMediaFile(const QString &path) {
    return FindMediaFile(path).path;
}
