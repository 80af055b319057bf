#include "media/VideoPlayerObject.h"

#include "automation/VbError.h"

namespace media {

VideoPlayer &VideoPlayerObject::live() const {
    if (!player_) throw automation::VbError(automation::errc::kObjectRequired);
    return *player_;
}

const automation::MemberTable<VideoPlayerObject> &VideoPlayerObject::members() {
    using Self = VideoPlayerObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("NSPlay"))
            .property(
                "FileName", [](Self &s) { return s.live().fileName(); },
                [](Self &s, const QString &path) { s.live().setFileName(path); })
            .asDefault()
            .property("ImageSourceWidth", [](Self &s) { return int32_t(s.live().imageSourceWidth()); })
            .property("ImageSourceHeight", [](Self &s) { return int32_t(s.live().imageSourceHeight()); })
            .property(
                "AutoStart", [](Self &s) { return s.live().autoStart(); },
                [](Self &s, bool on) { s.live().setAutoStart(on); })
            .property(
                "AutoRewind", [](Self &s) { return s.live().autoRewind(); },
                [](Self &s, bool on) { s.live().setAutoRewind(on); })
            .property(
                "ClickToPlay", [](Self &s) { return s.live().clickToPlay(); },
                [](Self &s, bool on) { s.live().setClickToPlay(on); })
            .property(
                "CurrentPosition", [](Self &s) { return s.live().currentPosition(); },
                [](Self &s, double seconds) { s.live().setCurrentPosition(seconds); })
            .property(
                "Rate", [](Self &s) { return s.live().rate(); },
                [](Self &s, double rate) { s.live().setRate(rate); })
            .property(
                "PlayCount", [](Self &s) { return int32_t(s.live().playCount()); },
                [](Self &s, int32_t count) { s.live().setPlayCount(count); })
            .property("PlayState", [](Self &s) { return int32_t(s.live().playState()); })
            .method("Play", [](Self &s) { s.live().play(); })
            .method("Stop", [](Self &s) { s.live().stop(); })
            .property(
                "EnableContextMenu", [](Self &s) { return s.live().enableContextMenu(); },
                [](Self &s, bool on) { s.live().setEnableContextMenu(on); });
    return table;
}

} // namespace media
