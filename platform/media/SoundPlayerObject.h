#pragma once

#include "automation/MemberTable.h"
#include "media/SoundPlayerInterface.h"

#include <memory>

namespace media {

// The script-visible face of a sound player ("MediaPlayer.MediaPlayer.1"):
// FileName, PlayCount, Volume, PlayState, Play, Stop, EnableContextMenu. It
// owns its player, real or fake (createSoundPlayer decides).
class SoundPlayerObject : public automation::Scriptable<SoundPlayerObject> {
public:
    explicit SoundPlayerObject(std::unique_ptr<SoundPlayerInterface> player);
    ~SoundPlayerObject() override;

    // A new object around createSoundPlayer().
    static automation::Ref<SoundPlayerObject> create();

    SoundPlayerInterface &player() const { return *player_; }

    static const automation::MemberTable<SoundPlayerObject> &members();

private:
    std::unique_ptr<SoundPlayerInterface> player_;
};

} // namespace media
