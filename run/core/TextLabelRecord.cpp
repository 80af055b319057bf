#include "core/TextLabelRecord.h"

#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

namespace {

TextLabelRecord::Value ReadOrAbsent(sys::ValueFileReader &file) {
    try {
        return file.readValue();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Skips `count` values one by one: a value that cannot be read (a number
// too large) is passed over like any other, so the values after it keep
// their places, and those past the end are simply absent.
void SkipTolerating(sys::ValueFileReader &file, int count) {
    for (int n = 0; n < count; ++n) {
        try {
            file.skipValues(1);
        } catch (const std::exception &) {
        }
    }
}

} // namespace

TextLabelRecord ReadTextLabelRecord(sys::ValueFileReader &file) {
    TextLabelRecord r;
    SkipTolerating(file, 1);
    r.Merged = ReadOrAbsent(file);
    SkipTolerating(file, 8);
    for (TextLabelRecord::Value *value : {&r.Caption, &r.Left, &r.Top, &r.Bold, &r.Italic, &r.FontName,
                                          &r.FontSize, &r.Strikethrough, &r.Underline, &r.Color})
        *value = ReadOrAbsent(file);
    SkipTolerating(file, 1);
    return r;
}

QString FrameTextsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    if (sys::fileExists(base + ".mr1")) return base + ".mr1";
    if (sys::fileExists(base + ".fm1")) return base + ".fm1";
    return {};
}
