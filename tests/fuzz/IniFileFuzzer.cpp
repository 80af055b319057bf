// Any bytes as a settings file: lookups never crash, and a value just
// written is the value read back.
#include "system/IniFile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    bool found = false;
    sys::lookupProfileValue(content, QStringLiteral("General"), QStringLiteral("ProcEncr"), &found);
    sys::lookupProfileValue(content, QString(), QString(), &found);

    const QByteArray updated = sys::updateProfileContent(content, QStringLiteral("General"),
                                                         QStringLiteral("Key"), QStringLiteral("v1"));
    if (sys::lookupProfileValue(updated, QStringLiteral("general"), QStringLiteral("KEY"), &found) !=
            QLatin1String("v1") ||
        !found)
        std::abort();
    return 0;
}
