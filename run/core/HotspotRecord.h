#pragma once

#include "automation/Variant.h"

#include <QString>
#include <QStringList>

namespace sys {
class ValueFileReader;
class ValueFields;
} // namespace sys

// One record of a hotspots file (FramesData\<frame>.fm2 or .mr2). Values are
// kept as read and converted where they are used. Rectangles are in units of
// 1/15 pixel. Older files end a record before the animation speed, or before
// the looping video; the fields of a missing group stay empty.
struct HotspotRecord {
    automation::Variant MergedMarker;    // 1 = the hotspot came from a merged file
    automation::Variant Left;            // units of 1/15 pixel
    automation::Variant Top;             //
    automation::Variant Width;           //
    automation::Variant Height;          //
    automation::Variant AnimatedPicture; // non-zero = the picture is an animated GIF
    automation::Variant PictureOn;       // True = the hotspot shows a picture
    automation::Variant PictureFile;     // in Areas\.
    automation::Variant Stretch;         // 1 = the picture is stretched to the hotspot
    automation::Variant Cursor;          // in Icons\; "" or "default" = the project's pointer
    automation::Variant ConditionsOn;    // 0 = the display conditions are off
    QStringList MustBeZero;              // variables that must be 0 for the hotspot to show
    QStringList MustBeOne;               // variables that must be 1 for the hotspot to show

    bool HasAnimationSpeed = false;
    automation::Variant AnimationSpeed;

    bool HasLoopingVideo = false;
    automation::Variant LoopingVideoOn;   // True = a looping video plays in the hotspot
    automation::Variant LoopingVideoFile; // in Frames\.
    automation::Variant VideoSize;        // 0 = the video's own size, else the hotspot's
    automation::Variant VideoRate;        // 0 = normal rate
    automation::Variant VideoPlayCount;
};

// Reads the next record, its closing separator included (taken as one value,
// whatever it holds). Throws automation::VbError when a value cannot be read,
// for instance when the file ends before the separator.
HotspotRecord ReadHotspotRecord(sys::ValueFileReader &file);

// The values of a record in file order, without its separator, read or
// written by `fields`; an optional group follows while the next value is
// neither the separator nor the end of the file.
void SyncHotspotRecord(sys::ValueFields &fields, HotspotRecord &record);

// Skips the values of a record that come before its rectangle.
void SkipToHotspotRectangle(sys::ValueFileReader &file);
// Skips the values between the rectangle's start and the display-conditions
// switch (the rectangle, the picture and the cursor).
void SkipToDisplayConditions(sys::ValueFileReader &file);

// The hotspots file of a frame: the merged variant when it exists, else the
// ordinary one; "" when the frame has neither.
QString HotspotsFileOf(const QString &frameName);
