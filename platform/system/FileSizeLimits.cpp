#include "system/FileSizeLimits.h"

#include "automation/VbError.h"

#include <QFileInfo>

namespace sys {

bool isFileLargerThan(const QString &real, qint64 largest) {
    return QFileInfo(real).size() > largest;
}

void refuseFileLargerThan(const QString &real, qint64 largest, int error, const QString &description) {
    if (isFileLargerThan(real, largest)) throw automation::VbError(error, description);
}

} // namespace sys
