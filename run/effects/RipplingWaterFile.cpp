/*
 * Reads an effect description strictly in file order: the sequence of reads is the format, so one
 * moved or dropped shifts every later value.
 */
#include "effects/RipplingWaterFile.h"

#include "automation/Variant.h"
#include "system/ValueFile.h"

namespace {
constexpr int kIgnoredLeadingValues = 6;
}

RipplingWaterFile ReadRipplingWaterFile(const QString &path) {
    sys::ValueFileReader in(path);
    return ReadRipplingWaterFile(in);
}

RipplingWaterFile ReadRipplingWaterFile(sys::ValueFileReader &in) {
    for (int i = 0; i < kIgnoredLeadingValues; ++i)
        in.readValue();
    RipplingWaterFile file;
    file.X = in.readInteger();
    file.Y = in.readInteger();
    file.Width = in.readInteger();
    file.Height = in.readInteger();
    file.RippleParam = in.readInteger();
    file.RippleSpeed = in.readInteger();
    // The end check lets a file that stops after the speed keep false.
    if (!in.atEnd()) file.RippleReverse = in.readBoolean();
    return file;
}
