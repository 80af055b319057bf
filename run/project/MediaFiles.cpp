#include "project/MediaFiles.h"

#include "common/ErrorBox.h"
#include "common/FileServices.h"
#include "common/GlobalFlags.h"
#include "project/CompatibilityValues.h"
#include "project/MultiCD.h"
#include "project/UiStrings.h"

#include "forms/MessageBox.h"
#include "system/Text1252.h"

#include <cstdlib>

namespace {

int lowerCode(QChar c) {
    return static_cast<unsigned char>(sys::toWindows1252(QString(c).toLower()).at(0));
}

bool exists(const QString &path) {
    return !path.isEmpty() && !SafeDir(path).isEmpty();
}

} // namespace

QString MakeEncryptedFileName(const QString &path, bool bNoMix, bool bMedia) {
    const QString name = FileNameOf(path);
    if (name.size() < 5) return path;
    int code = ScrambledExtensionCode(path.right(4).toLower(), bMedia);
    if (code == 0) return path;
    if (!bNoMix) {
        const int a = lowerCode(name.at(0));
        const int b = lowerCode(name.at(1));
        const int c = lowerCode(name.at(2));
        code = std::abs(a * (code % 3 + 1) - b + c * (code % 2 + 1)) + code;
    }
    return path.left(path.size() - 4) + QLatin1Char('.') +
           QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

QString ResolveMediaFile(const QString &path) {
    if (exists(path)) return path;
    QString candidate = path;
    if (path.size() > 4) {
        for (const auto &[noMix, media] : {std::pair{false, false}, {false, true}, {true, false}}) {
            candidate = MakeEncryptedFileName(path, noMix, media);
            if (exists(candidate)) return candidate;
        }
        candidate = LocateOnCD(path);
        if (exists(candidate)) return candidate;
    }
    if (!EverythingStopped)
        forms::MsgBox(UiStrings[UiText::kFileMissing] + QLatin1Char('\n') + ShownFileName(candidate) +
                          QStringLiteral("\n\n") + UiStrings[UiText::kFileMayHaveMoved],
                      forms::vbExclamation, UiStrings[UiText::kErrorTitle]);
    return candidate;
}
