#include "inventory/ItemFiles.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/GameState.h"
#include "core/ActionRecord.h"
#include "project/ProjectFolders.h"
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

std::optional<QString> ReadHotspotItem(const GameState &game, const QString &frameName, int16_t areaIndex) {
    // Opened at once: a frame without the file is told by the reader, which
    // looks the path up once where a check before it would look it up twice.
    std::optional<sys::ValueFileReader> opened;
    try {
        opened.emplace(ProjectFolders.FramesDataFolder + frameName + QStringLiteral(".fm4"));
    } catch (const automation::VbError &error) {
        if (error.number() == automation::errc::kFileNotFound) return std::nullopt;
        throw;
    }
    sys::ValueFileReader &file = *opened;
    while (!file.atEnd() && !game.EverythingStopped) {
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
