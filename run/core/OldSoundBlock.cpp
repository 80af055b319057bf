// The sound block of the older game format (a frame's .chn file, the sound
// part of a hotspot's .fm5 record): up to five channels, each stopped or
// started at once, on the players the channels use now.
#include "core/ChannelPlayers.h"

#include "automation/Variant.h"
#include "common/ErrorBox.h"
#include "common/RecordFiles.h"
#include "core/PlayablePath.h"
#include "media/SoundPlayerInterface.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "system/ValueFile.h"

namespace {

// Values ahead of the channel entries that the player does not use.
constexpr int kUnusedLeadingValues = 22;
constexpr int kOldFormatChannels = 5;

// 0 or False plays once; any other value repeats without end.
bool LoopValueRepeats(const automation::Variant &value) {
    return !((value.isNumber() || value.isBool()) && value.toDouble() == 0);
}

} // namespace

void SoundChannelPlayers::PlaySoundChannels(sys::ValueFileReader &file) {
    try {
        for (int v = 0; v < kUnusedLeadingValues; ++v)
            file.readValue();
        for (int c = 1; c <= kOldFormatChannels; ++c) {
            file.readValue();
            const bool stop = file.readBoolean();
            const bool play = file.readBoolean();
            const QString soundFile = file.readString();
            const bool loops = LoopValueRepeats(file.readValue());
            media::SoundPlayerInterface &player = Player(SoundChannels[c].iPlayer);
            if (stop) player.stop();
            if (play && !soundFile.isEmpty()) {
                player.stop();
                player.setFileName(PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + soundFile)));
                player.setPlayCount(loops ? 0 : 1);
                player.setVolume(ToPlayerVolume(kSoundLevel));
                player.play();
            }
            if (IsSeparatorOrEOFNext(file)) break;
        }
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to load old sound system information."));
    }
}
