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

void Skip(sys::ValueFileReader &file, int count) {
    for (int n = 0; n < count; ++n)
        ReadOrAbsent(file);
}

} // namespace

TextLabelRecord ReadTextLabelRecord(sys::ValueFileReader &file) {
    TextLabelRecord r;
    Skip(file, 1);
    r.Merged = ReadOrAbsent(file);
    Skip(file, 8);
    for (TextLabelRecord::Value *value : {&r.Caption, &r.Left, &r.Top, &r.Bold, &r.Italic, &r.FontName,
                                          &r.FontSize, &r.Strikethrough, &r.Underline, &r.Color})
        *value = ReadOrAbsent(file);
    Skip(file, 1);
    return r;
}

QString FrameTextsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    if (sys::fileExists(base + ".mr1")) return base + ".mr1";
    if (sys::fileExists(base + ".fm1")) return base + ".fm1";
    return {};
}
