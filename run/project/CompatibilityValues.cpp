/*
 * Supplies a key string, two key numbers and a number per file extension, each taken from an ini
 * file in the program folder or else from a built-in default. The lookups that honour the file go
 * through values(), which fills one static cache and refills it only when
 * ProjectFolders.ProgramFolder changes, so an edit to the file under the same folder goes
 * unnoticed. The Default functions read neither the file nor the cache.
 */
#include "project/CompatibilityValues.h"

#include "project/ProjectFolders.h"

#include "system/IniFile.h"

#include <QHash>

namespace {

const char kSettingsFile[] = "Player.ini";

struct ExtensionCode {
    const char *extension;
    int code;
    bool media; // sound or video: scrambled only when the caller asks for media
};

// values() asks the ini file only for the extensions listed here, so an entry for another
// extension has no effect.
const ExtensionCode kDefaultCodes[] = {
    {".ico", 11, false}, {".cur", 12, false}, {".bmp", 13, false}, {".jpg", 14, false}, {".gif", 15, false},
    {".wmf", 16, false}, {".emf", 17, false}, {".wav", 31, true},  {".mid", 32, true},  {".mp3", 33, true},
    {".avi", 34, true},  {".wma", 35, true},  {".mpg", 36, true},  {".mpe", 37, true},  {".m1v", 38, true},
    {".wmv", 39, true},  {".ogg", 40, true},  {".snd", 41, true},  {".rmi", 42, true},  {".mpa", 43, true},
    {".mp2", 44, true},  {".asf", 45, true},
};

const ExtensionCode *findRow(const QString &extension) {
    // The match is exact, case included: ".BMP" finds no row.
    for (const auto &row : kDefaultCodes)
        if (extension == QLatin1String(row.extension)) return &row;
    return nullptr;
}

QString settingsFile() {
    return ProjectFolders.ProgramFolder + QLatin1String(kSettingsFile);
}

bool isCipherKey(const QString &key) {
    if (key.size() != 21) return false;
    for (const QChar c : key)
        if (c < QLatin1Char('a') || c > QLatin1Char('z')) return false;
    return true;
}

// Read once per game folder: the values are asked for at every media lookup.
struct Values {
    QString cipherKey;
    int pluginKeys[2] = {0, 0};
    QHash<QString, int> codes;
};

// The reference points at the static cache, which a later call overwrites once the folder has
// changed.
const Values &values() {
    static QString folder;
    static Values cached;
    static bool loaded = false;
    // Without the flag, an empty program folder would equal the initial empty `folder` and the
    // cache would be returned unfilled.
    if (!loaded || folder != ProjectFolders.ProgramFolder) {
        folder = ProjectFolders.ProgramFolder;
        loaded = true;
        const QString file = settingsFile();
        const QString key =
            sys::readProfileString(file, QStringLiteral("Compatibility"), QStringLiteral("CipherKey"));
        cached.cipherKey = isCipherKey(key) ? key : DefaultCipherKey();
        for (int mode = 1; mode <= 2; ++mode) {
            bool ok = false;
            const int number = sys::readProfileString(file, QStringLiteral("Compatibility"),
                                                      QStringLiteral("PluginKey") + QString::number(mode))
                                   .toInt(&ok);
            // toInt gives 0 on failure, which is also a valid number here, so `ok` decides: "0" is
            // kept, while "abc" or "256" gives 23 for mode 1.
            cached.pluginKeys[mode - 1] =
                ok && number >= 0 && number <= 255 ? number : DefaultPluginKeyNumber(mode);
        }
        cached.codes.clear();
        for (const auto &row : kDefaultCodes) {
            const QString extension = QLatin1String(row.extension);
            bool ok = false;
            const int code =
                sys::readProfileString(file, QStringLiteral("ScrambledNames"), extension).toInt(&ok);
            // With ".bmp=7" the code is 7; with ".bmp=100" it stays 13.
            cached.codes.insert(extension, ok && code >= 1 && code <= 99 ? code : row.code);
        }
    }
    return cached;
}

} // namespace

QString DefaultCipherKey() {
    return QStringLiteral("qzmhtrwvblkdpnxgsjcfa");
}

int DefaultScrambledExtensionCode(const QString &extension) {
    const ExtensionCode *row = findRow(extension);
    return row ? row->code : 0;
}

int DefaultPluginKeyNumber(int codingMode) {
    return codingMode == 1 ? 23 : 71;
}

int PluginKeyNumber(int codingMode) {
    // Any mode other than 1 takes the second number, as in DefaultPluginKeyNumber.
    return values().pluginKeys[codingMode == 1 ? 0 : 1];
}

QString CipherKey() {
    return values().cipherKey;
}

int ScrambledExtensionCode(const QString &extension, bool bMedia) {
    const ExtensionCode *row = findRow(extension);
    // ".wav" without bMedia ends here with 0, whatever the ini file holds; ".bmp" passes either
    // way.
    if (!row || (row->media && !bMedia)) return 0;
    return values().codes.value(extension, row->code);
}
