#include "core/HotspotRecord.h"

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

// Values of a record the player does not use.
constexpr int kUnusedBeforeMarker = 1;
constexpr int kUnusedBeforeRectangle = 8;
constexpr int kUnusedBeforeRate = 3;
constexpr int kUnusedAtEnd = 2;
// The rectangle (4 values), the animated-picture switch, the picture switch,
// the picture file, the stretch switch and the cursor.
constexpr int kRectanglePictureAndCursor = 9;

} // namespace

void SkipToHotspotRectangle(sys::ValueFileReader &file) {
    file.skipValues(kUnusedBeforeMarker + 1 + kUnusedBeforeRectangle);
}

void SkipToDisplayConditions(sys::ValueFileReader &file) {
    file.skipValues(kRectanglePictureAndCursor);
}

HotspotRecord ReadHotspotRecord(sys::ValueFileReader &file) {
    HotspotRecord record;
    file.skipValues(kUnusedBeforeMarker);
    record.MergedMarker = file.readValue();
    file.skipValues(kUnusedBeforeRectangle);
    record.Left = file.readValue();
    record.Top = file.readValue();
    record.Width = file.readValue();
    record.Height = file.readValue();
    record.AnimatedPicture = file.readValue();
    record.PictureOn = file.readValue();
    record.PictureFile = file.readValue();
    record.Stretch = file.readValue();
    record.Cursor = file.readValue();
    record.ConditionsOn = file.readValue();
    record.MustBeZero = ReadNameList(file);
    record.MustBeOne = ReadNameList(file);
    if (!IsSeparatorOrEOFNext(file)) {
        record.AnimationSpeed = file.readValue();
        record.HasAnimationSpeed = true;
        if (!IsSeparatorOrEOFNext(file)) {
            record.LoopingVideoOn = file.readValue();
            record.LoopingVideoFile = file.readValue();
            record.VideoSize = file.readValue();
            file.skipValues(kUnusedBeforeRate);
            record.VideoRate = file.readValue();
            record.VideoPlayCount = file.readValue();
            file.skipValues(kUnusedAtEnd);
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
