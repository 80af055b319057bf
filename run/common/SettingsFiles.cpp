#include "common/SettingsFiles.h"

#include "system/IniFile.h"

namespace {
// The reading buffer of the original holds 4095 characters with the
// terminating zero.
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
