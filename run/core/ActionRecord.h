#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sys {
class ValueFileReader;
}

// The five values of one sound-channel entry of an action: what the channel
// is asked to do, whether the change fades, whether the sound loops, the
// volume level (0 to 10) and the sound file.
struct SoundChannelEntryValues {
    int16_t iMode = 0;
    bool bFade = false;
    bool bLoop = false;
    double dVolume = 0;
    QString sSoundFile;
};

// The action the authoring tool recorded for a hotspot, or for an item on a
// hotspot. The core (variable change, message, removal, quit, frame to go to)
// is always there; newer versions of the tool appended groups, and a record
// of an older version simply ends earlier: every field of a missing group
// keeps the default below. Flags stored as numbers are on when not zero.
struct ActionRecord {
    // Core.
    bool VariableChangeOn = false;
    QString VariableName;
    bool SetToZero = false;
    bool SetToOne = false;
    bool Invert = false;
    bool ShowMessage = false;
    QString MessageText;
    bool Remove = false;
    bool Quit = false;
    bool GoToFrameOn = false;
    QString FrameToGoTo;
    // Stopping and the video.
    bool StopMusic = false;
    bool StopAllSounds = false;
    bool PlayVideo = false;
    QString VideoFile;
    bool VideoOwnSizeTopLeft = false;
    bool VideoOwnSizeAt = false;
    int16_t VideoLeft = 0;
    int16_t VideoTop = 0;
    int16_t VideoWidth = 0;
    int16_t VideoHeight = 0;
    // Music and sound effect.
    bool StopSoundEffect = false;
    bool PlayMusic = false;
    QString MusicFile;
    bool PlaySoundEffect = false;
    QString SoundEffectFile;
    // Going back, the message place.
    bool GoBack = false;
    bool MessageInStrip = false;
    // Variable lists: names set to 0, set to 1, inverted.
    bool VariableListsOn = false;
    QStringList ListSetToZero;
    QStringList ListSetToOne;
    QStringList ListInvert;
    bool MusicLoops = true;
    // Transition: only a stored 1 asks for one.
    bool WithTransition = false;
    double TransitionDurationMs = 0;
    // Script, with its double quotes restored.
    bool ScriptOn = false;
    QString ScriptText;
    int16_t TransitionNumber = 0;
    // Sound channels.
    bool HasFadeDuration = false;
    double FadeDurationMs = 0;
    int16_t ValuesPerChannelEntry = 0;
    int16_t ChannelEntryCount = 0;
    // Item given.
    bool GiveItem = false;
    QString ItemName;
    // Plug-in actions, with their double quotes restored.
    QString PluginActions;
};

// What an action does while its record is still being read, in file order.
// The interpreter applies these at once so that a quit entry further on
// leaves them done.
class ActionRecordEffects {
public:
    virtual ~ActionRecordEffects() = default;
    // value 0 or 1 sets the integer variable, -1 inverts it.
    virtual void ChangeVariable(const QString &name, int16_t value) = 0;
    virtual void RemoveHotspotOrItem() = 0;
    virtual void StopMusic() = 0;
    virtual void StopAllSounds() = 0;
    virtual void SetFadeDuration(double milliseconds) = 0;
    // Entry `number` counts from 1.
    virtual void WriteChannelEntry(int number, const SoundChannelEntryValues &entry) = 0;
};

// Reads one action record from the current position: its values up to the
// separator or the end of the file, but not the separator itself. Effects
// are applied as their values are read. A quit entry ends the reading at
// once (record.Quit); a channel entry size above 5 ends it after the entry
// count. A value that cannot be read or converted raises its
// automation::VbError.
ActionRecord ReadActionRecord(sys::ValueFileReader &file, ActionRecordEffects &effects);

// Reads values up to and including the record separator. With
// `stopAtEnd` the end of the file ends the skip quietly; without, it raises
// the reader's "Input past end of file".
void SkipPastSeparator(sys::ValueFileReader &file, bool stopAtEnd);
