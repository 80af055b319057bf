#pragma once

#include "automation/MemberTable.h"
#include "media/VideoPlayer.h"

#include <QPointer>

namespace media {

// The script-visible face of a video player widget ("NSPlay.NSPlayCtl.1"):
// FileName, ImageSourceWidth, ImageSourceHeight, AutoStart, AutoRewind,
// ClickToPlay, CurrentPosition, Rate, PlayCount, PlayState, Play, Stop,
// EnableContextMenu. The widget belongs to its Qt parent; once it is gone
// every member raises 424 (Object required).
class VideoPlayerObject : public automation::Scriptable<VideoPlayerObject> {
public:
    explicit VideoPlayerObject(VideoPlayer *player) : player_(player) {}

    VideoPlayer *player() const { return player_; }
    // The widget, or 424 when it has been destroyed.
    VideoPlayer &live() const;

    static const automation::MemberTable<VideoPlayerObject> &members();

private:
    QPointer<VideoPlayer> player_;
};

} // namespace media
