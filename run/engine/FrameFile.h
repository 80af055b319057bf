#pragma once

#include "automation/Variant.h"
#include "engine/FrameTimerTransition.h"
#include "engine/SoundChannels.h"

#include <QString>

#include <cstdint>

namespace sys {
class ValueFileReader;
}

// The values of a frame file (Frames\<frame>.fme) that the frame opening uses.
// Groups appended by newer versions of the authoring tool may be missing; their
// values then keep the defaults below. The frame-timer transition (values 24
// to 26) and the sound channel entries are not here: they go straight into
// the state they change (FrameFileTargets).
struct FrameFileValues {
    automation::Variant BackgroundKind;       // 1
    automation::Variant Background;           // 2
    automation::Variant Tiled;                // 3
    bool StopMusic = false;                   // 4
    QString Music;                            // 5
    bool FrameTimerOn = false;                // 6
    automation::Variant FrameTimerDelay;      // 7, seconds
    QString FrameTimerTarget;                 // 8
    QString Video;                            // 9
    bool StopAllSounds = false;               // 11
    bool StopEffectWithoutEntrySound = false; // 12
    QString EntrySound;                       // 13
    bool VideoOwnSizeTopLeft = false;         // 17
    bool VideoOwnSizeAt = false;              // 18
    int32_t VideoLeft = 0;                    // 19
    int32_t VideoTop = 0;                     // 20
    int32_t VideoWidth = 0;                   // 21
    int32_t VideoHeight = 0;                  // 22
    bool MusicLoops = true;                   // 23
    bool RunScript = false;                   // 27
    QString Script;                           // 28, quotes restored
    int16_t ValuesPerChannelEntry = 0;        // 37
    int16_t ChannelEntryCount = 0;            // 38
    bool VideoFirst = false;                  // 39
    QString PluginActions;                    // 40, quotes restored and doubled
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
