#include "engine/HotspotRecord.h"

#include "common/RecordFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

namespace {

QStringList ReadNameList(sys::ValueFileReader &file) {
    QStringList names;
    const int count = file.readValue().toInt32();
    for (int n = 1; n <= count; ++n)
        names.append(file.readValue().toString());
    return names;
}

} // namespace

HotspotRecord ReadHotspotRecord(sys::ValueFileReader &file) {
    HotspotRecord record;
    for (int n = 1; n <= 20; ++n)
        record.values[n] = file.readValue();
    record.MustBeZero = ReadNameList(file);
    record.MustBeOne = ReadNameList(file);
    if (!IsSeparatorOrEOFNext(file)) {
        record.values[23] = file.readValue();
        record.HasAnimationSpeed = true;
        if (!IsSeparatorOrEOFNext(file)) {
            for (int n = 24; n <= 33; ++n)
                record.values[n] = file.readValue();
            record.HasLoopingVideo = true;
        }
    }
    file.readValue(); // the separator
    return record;
}

QString HotspotsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    if (sys::fileExists(base + ".mr2")) return base + ".mr2";
    if (sys::fileExists(base + ".fm2")) return base + ".fm2";
    return {};
}
