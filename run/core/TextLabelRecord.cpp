#include "core/TextLabelRecord.h"

#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFields.h"
#include "system/ValueFile.h"

namespace {

// Values of a label the player does not use.
constexpr int kUnusedBeforeMarker = 1;
constexpr int kUnusedBeforeCaption = 8;
constexpr int kUnusedAtEnd = 1;

} // namespace

TextLabelRecord ReadTextLabelRecord(sys::ValueFileReader &file) {
    TextLabelRecord record;
    sys::ValueFields fields(file);
    SyncTextLabelRecord(fields, record);
    return record;
}

// Each value is read on its own: a value that cannot be read (a number too
// large) is absent or passed over, so the values after it keep their places,
// and those past the end are simply absent.
void SyncTextLabelRecord(sys::ValueFields &fields, TextLabelRecord &record) {
    fields.skipTolerating(kUnusedBeforeMarker);
    fields.field(record.Merged);
    fields.skipTolerating(kUnusedBeforeCaption);
    for (TextLabelRecord::Value *value :
         {&record.Caption, &record.Left, &record.Top, &record.Bold, &record.Italic, &record.FontName,
          &record.FontSize, &record.Strikethrough, &record.Underline, &record.Color})
        fields.field(*value);
    fields.skipTolerating(kUnusedAtEnd);
}

QString FrameTextsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    if (sys::fileExists(base + ".mr1")) return base + ".mr1";
    if (sys::fileExists(base + ".fm1")) return base + ".fm1";
    return {};
}
