#pragma once

#include "automation/Variant.h"

#include <QString>
#include <QStringList>

#include <array>

namespace sys {
class ValueFileReader;
}

// One record of a hotspots file (FramesData\<frame>.fm2 or .mr2). Values are
// kept as read and converted where they are used; Value(n) is value n of the
// record (1 to 33). Lists 21 and 22 are kept apart as the names they hold.
struct HotspotRecord {
    std::array<automation::Variant, 34> values;
    QStringList MustBeZero;         // list 21
    QStringList MustBeOne;          // list 22
    bool HasAnimationSpeed = false; // group A was present
    bool HasLoopingVideo = false;   // group B was present

    const automation::Variant &Value(int n) const { return values[n]; }
};

// Reads the next record, its closing separator included (taken as one value,
// whatever it holds). Throws automation::VbError when a value cannot be read,
// for instance when the file ends before the separator.
HotspotRecord ReadHotspotRecord(sys::ValueFileReader &file);

// The hotspots file of a frame: the merged variant when it exists, else the
// ordinary one; "" when the frame has neither.
QString HotspotsFileOf(const QString &frameName);
