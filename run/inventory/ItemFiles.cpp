#include "inventory/ItemFiles.h"

#include "automation/Variant.h"
#include "common/GlobalFlags.h"
#include "core/ActionRecord.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

namespace {

// Values of a hotspot's item record between its number and its flag.
constexpr int kIgnoredValuesBeforeFlag = 8;

} // namespace

bool IsFlagOne(const automation::Variant &value) {
    return value.toDouble() == 1;
}

QString ReadItemIconName(const QString &itemName) {
    sys::ValueFileReader file(ProjectFolders.AreasFolder + itemName + QStringLiteral(".obj"));
    return file.readString();
}

std::optional<QString> ReadHotspotItem(const QString &frameName, int16_t areaIndex) {
    const QString path = ProjectFolders.FramesDataFolder + frameName + QStringLiteral(".fm4");
    if (!sys::fileExists(path)) return std::nullopt;
    sys::ValueFileReader file(path);
    while (!file.atEnd() && !EverythingStopped) {
        file.readValue();
        if (file.readInteger() != areaIndex) {
            SkipPastSeparator(file, true);
            continue;
        }
        file.skipValues(kIgnoredValuesBeforeFlag);
        if (!IsFlagOne(file.readValue())) return std::nullopt;
        return file.readString();
    }
    return std::nullopt;
}
