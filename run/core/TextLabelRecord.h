#pragma once

#include "automation/Variant.h"

#include <optional>

namespace sys {
class ValueFileReader;
class ValueFields;
} // namespace sys

// One text label of a frame's texts file: 21 values, no separator. Each value
// is kept as read; a value the file did not have (a short last record) is
// absent. Converting them is the label's business: a value of the wrong type
// costs only its own property.
struct TextLabelRecord {
    using Value = std::optional<automation::Variant>;
    Value Merged; // 1: the label came from a merged frame part
    Value Caption;
    Value Left; // 1/15 pixel
    Value Top;  // 1/15 pixel
    Value Bold;
    Value Italic;
    Value FontName;
    Value FontSize; // points at 15 twips per pixel
    Value Strikethrough;
    Value Underline;
    Value Color; // red + 256 x green + 65536 x blue
};

// Reads the next 21 values. Never raises: a value that cannot be read is
// absent and the reading goes on with the next one.
TextLabelRecord ReadTextLabelRecord(sys::ValueFileReader &file);

// The 21 values of a label in file order, read or written by `fields`.
void SyncTextLabelRecord(sys::ValueFields &fields, TextLabelRecord &record);

// The frame's texts file: the merged variant when it exists, else the
// ordinary one; "" when the frame has neither.
QString FrameTextsFileOf(const QString &frameName);
