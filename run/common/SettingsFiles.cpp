#include "common/SettingsFiles.h"

#include "system/IniFile.h"

namespace {
// A value is read into a buffer of 4095 characters with the terminating
// zero: a longer value in a settings file is cut there.
constexpr qsizetype kLongestValue = 4094;
} // namespace

QString INIReadString(const QString &sFile, const QString &sSection, const QString &sKey) {
    try {
        return sys::readProfileString(sFile, sSection, sKey).left(kLongestValue);
    } catch (...) {
        return {};
    }
}

void INIWriteString(const QString &sFile, const QString &sSection, const QString &sKey,
                    const QString &sValue) {
    try {
        sys::writeProfileString(sFile, sSection, sKey, sValue);
    } catch (...) {
        // The caller learns nothing of a failed write.
    }
}
