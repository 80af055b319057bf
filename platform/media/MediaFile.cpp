#include "media/MediaFile.h"

#include "automation/VbError.h"
#include "system/PathResolver.h"

#include <QFileInfo>

namespace media {

QString confinedMediaFile(const QString &path) {
    const QString real = sys::resolveExisting(path);
    if (real.isEmpty() || !QFileInfo(real).isFile())
        throw automation::VbError(automation::errc::kFileNotFound,
                                  QStringLiteral("File not found: \"%1\"").arg(path));
    return real;
}

} // namespace media
