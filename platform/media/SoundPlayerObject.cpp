#include "media/SoundPlayerObject.h"

#include <QObject>

namespace media {

SoundPlayerObject::SoundPlayerObject(std::unique_ptr<SoundPlayerInterface> player)
    : player_(std::move(player)) {}

SoundPlayerObject::~SoundPlayerObject() {
    // A real player may be the sender of the signal that dropped the last
    // reference: silence it now, free it from the event loop.
    try {
        player_->stop();
    } catch (...) {
    }
    if (auto *object = dynamic_cast<QObject *>(player_.get())) {
        player_.release();
        object->deleteLater();
    }
}

automation::Ref<SoundPlayerObject> SoundPlayerObject::create() {
    return automation::makeRef<SoundPlayerObject>(createSoundPlayer());
}

const automation::MemberTable<SoundPlayerObject> &SoundPlayerObject::members() {
    using Self = SoundPlayerObject;
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("MediaPlayer"))
            .property(
                "FileName", [](Self &s) { return s.player().fileName(); },
                [](Self &s, const QString &path) { s.player().setFileName(path); })
            .asDefault()
            .property(
                "PlayCount", [](Self &s) { return int32_t(s.player().playCount()); },
                [](Self &s, int32_t count) { s.player().setPlayCount(count); })
            .property(
                "Volume", [](Self &s) { return int32_t(s.player().volume()); },
                [](Self &s, int32_t volume) { s.player().setVolume(volume); })
            .property("PlayState", [](Self &s) { return int32_t(s.player().playState()); })
            .method("Play", [](Self &s) { s.player().play(); })
            .method("Stop", [](Self &s) { s.player().stop(); })
            .property(
                "EnableContextMenu", [](Self &s) { return s.player().enableContextMenu(); },
                [](Self &s, bool on) { s.player().setEnableContextMenu(on); });
    return table;
}

} // namespace media
