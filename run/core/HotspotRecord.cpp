/*
 * Walks the values of a hotspot record in one fixed order, so that reading and writing share a
 * single description of the layout. ReadHotspotRecord wraps the file in a ValueFields and hands it
 * to SyncHotspotRecord, which passes each value through a field call; the separator is then taken
 * separately. The two skip functions count values for callers that need only part of a record:
 * from its start to the rectangle, then from there to the conditions switch.
 */
#include "core/HotspotRecord.h"

#include "common/RecordFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFields.h"
#include "system/ValueFile.h"

namespace {

using automation::Variant;

// A list of names: a count, then that many names, each a value as it comes.
void SyncNameList(sys::ValueFields &fields, QStringList &names) {
    Variant count = Variant::fromInt32(int32_t(names.size()));
    fields.field(count);
    // Taken from the value after the field call, because reading replaces it with the file's
    // count: an empty list and a stored 3 give three rounds, each appending a name.
    const int32_t total = count.toInt32();
    for (int32_t n = 0; n < total; ++n) {
        Variant name = n < names.size() ? Variant::fromString(names[n]) : Variant();
        fields.field(name);
        if (n < names.size())
            names[n] = name.toString();
        else
            names.append(name.toString());
    }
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
    // 1 + 1 + 8 = 10 values, the marker being the single one between the two unused runs.
    file.skipValues(kUnusedBeforeMarker + 1 + kUnusedBeforeRectangle);
}

void SkipToDisplayConditions(sys::ValueFileReader &file) {
    file.skipValues(kRectanglePictureAndCursor);
}

HotspotRecord ReadHotspotRecord(sys::ValueFileReader &file) {
    HotspotRecord record;
    sys::ValueFields fields(file, IsSeparatorOrEOFNext);
    SyncHotspotRecord(fields, record);
    file.readValue(); // the separator
    return record;
}

void SyncHotspotRecord(sys::ValueFields &fields, HotspotRecord &record) {
    fields.skip(kUnusedBeforeMarker);
    fields.field(record.MergedMarker);
    fields.skip(kUnusedBeforeRectangle);
    for (Variant *value :
         {&record.Left, &record.Top, &record.Width, &record.Height, &record.AnimatedPicture,
          &record.PictureOn, &record.PictureFile, &record.Stretch, &record.Cursor, &record.ConditionsOn})
        fields.field(*value);
    SyncNameList(fields, record.MustBeZero);
    SyncNameList(fields, record.MustBeOne);
    // The optional groups are nested: a record that ends here has neither an animation speed nor a
    // looping video.
    if (!fields.groupFollows()) return;
    fields.field(record.AnimationSpeed);
    record.HasAnimationSpeed = true;
    if (!fields.groupFollows()) return;
    fields.field(record.LoopingVideoOn);
    fields.field(record.LoopingVideoFile);
    fields.field(record.VideoSize);
    fields.skip(kUnusedBeforeRate);
    fields.field(record.VideoRate);
    fields.field(record.VideoPlayCount);
    fields.skip(kUnusedAtEnd);
    record.HasLoopingVideo = true;
}

QString HotspotsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    if (sys::fileExists(base + ".mr2")) return base + ".mr2";
    if (sys::fileExists(base + ".fm2")) return base + ".fm2";
    return {};
}
