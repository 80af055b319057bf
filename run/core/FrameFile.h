#pragma once

#include "automation/Variant.h"
#include "core/FrameTimerTransition.h"
#include "core/SoundChannels.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sys {
class ValueFileReader;
class ValueFields;
} // namespace sys

// One sound-channel entry of a frame file as its five slots hold it: mode,
// fade flag, loop flag, volume level, sound file.
using FrameChannelEntry = std::array<automation::Variant, 5>;

// The values of a frame file (Frames\<frame>.fme) that the frame opening uses.
// Groups appended by newer versions of the authoring tool may be missing; their
// values then keep the defaults below. The frame-timer transition (values 24
// to 26) is not here, and the sound channel entries are here only as read:
// they go straight into the state they change (FrameFileTargets).
struct FrameFileValues {
    automation::Variant BackgroundKind;       // value 1
    automation::Variant Background;           // value 2
    automation::Variant Tiled;                // value 3
    bool StopMusic = false;                   // value 4
    QString Music;                            // value 5
    bool FrameTimerOn = false;                // value 6
    automation::Variant FrameTimerDelay;      // value 7, seconds
    QString FrameTimerTarget;                 // value 8
    QString Video;                            // value 9
    bool StopAllSounds = false;               // value 11
    bool StopEffectWithoutEntrySound = false; // value 12
    QString EntrySound;                       // value 13
    bool VideoOwnSizeTopLeft = false;         // value 17
    bool VideoOwnSizeAt = false;              // value 18
    int32_t VideoLeft = 0;                    // value 19
    int32_t VideoTop = 0;                     // value 20
    int32_t VideoWidth = 0;                   // value 21
    int32_t VideoHeight = 0;                  // value 22
    bool MusicLoops = true;                   // value 23
    bool RunScript = false;                   // value 27
    QString Script;                           // value 28, quotes restored
    automation::Variant SoundFadeDuration;    // value 35, milliseconds
    int16_t ValuesPerChannelEntry = 0;        // value 37
    int16_t ChannelEntryCount = 0;            // value 38
    // Each entry as the five-slot buffer held it once its values were read:
    // an entry of fewer values keeps the higher slots of the entry before.
    std::vector<FrameChannelEntry> ChannelEntries;
    bool VideoFirst = false; // value 39
    QString PluginActions;   // value 40, quotes restored and doubled
};

// What reading a frame file changes as it reads: the sound channels its
// entries ask for (and the fade duration they share), and the frame timer's
// transition. Each is written only when the file carries it, so what an older
// frame file lacks stays as the last newer one left it.
struct FrameFileTargets {
    SoundChannelArray &SoundChannels;
    double &AudioFadeDuration; // seconds
    FrameTimerTransition &TimerTransition;
};

// Reads the frame file at `path` (a game path). Throws automation::VbError for
// a missing file, a value of the wrong type or a file that ends inside a
// group; what was read before the fault has reached `targets`.
FrameFileValues ReadFrameFile(const QString &path, const FrameFileTargets &targets);
FrameFileValues ReadFrameFile(sys::ValueFileReader &file, const FrameFileTargets &targets);

// The frame file's values in file order, read or written by `fields`. Values
// 24 to 26 are those of `targets`, and the channel entries change `targets`
// as they pass, whichever way they go.
void SyncFrameFile(sys::ValueFields &fields, FrameFileValues &frame, const FrameFileTargets &targets);
