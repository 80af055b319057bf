#include "core/ActionRecord.h"

#include "automation/Variant.h"
#include "common/LeadingNumber.h"
#include "common/QuoteConversions.h"
#include "common/RecordFiles.h"
#include "system/ValueFile.h"

namespace {

using automation::Variant;

// The widest channel entry the reader can hold; a record asking for more
// stops before its entries.
constexpr int kChannelEntrySlots = 5;

// A flag stored as a number: on when not zero.
bool IsOn(const Variant &value) {
    return value.toDouble() != 0;
}

bool ReadFlag(sys::ValueFileReader &file) {
    return IsOn(file.readValue());
}

QString ReadText(sys::ValueFileReader &file) {
    return file.readValue().toString();
}

// A number the tool may have stored as text ("2.5s"): its leading number.
double ReadLooseNumber(sys::ValueFileReader &file) {
    const Variant value = file.readValue();
    return value.isString() ? LeadingNumber(value.toString()) : value.toDouble();
}

QStringList ReadNameList(sys::ValueFileReader &file) {
    QStringList names;
    const int32_t count = file.readValue().toInt32();
    for (int32_t n = 1; n <= count; ++n)
        names.append(file.readString());
    return names;
}

// A double quote inside script text handed on to the script engine.
QString DoubledQuotes(QString text) {
    return text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
}

void ReadCore(sys::ValueFileReader &file, ActionRecord &r, ActionRecordEffects &effects) {
    r.VariableChangeOn = file.readInteger() != 0;
    r.VariableName = file.readString();
    r.SetToZero = ReadFlag(file);
    r.SetToOne = ReadFlag(file);
    r.Invert = ReadFlag(file);
    if (!r.VariableName.isEmpty() && r.VariableChangeOn) {
        if (r.SetToZero) effects.ChangeVariable(r.VariableName, 0);
        if (r.SetToOne) effects.ChangeVariable(r.VariableName, 1);
        if (r.Invert) effects.ChangeVariable(r.VariableName, -1);
    }
    r.ShowMessage = ReadFlag(file);
    r.MessageText = ReadText(file);
    file.readInteger();
    file.readString();
    r.Remove = ReadFlag(file);
    if (r.Remove) effects.RemoveHotspotOrItem();
    r.Quit = ReadFlag(file);
    if (r.Quit) return;
    r.GoToFrameOn = file.readInteger() != 0;
    r.FrameToGoTo = file.readString();
}

void ReadStopsAndVideo(sys::ValueFileReader &file, ActionRecord &r, ActionRecordEffects &effects) {
    r.StopMusic = file.readInteger() != 0;
    if (r.StopMusic) effects.StopMusic();
    r.StopAllSounds = file.readInteger() != 0;
    if (r.StopAllSounds) effects.StopAllSounds();
    r.PlayVideo = file.readInteger() != 0;
    r.VideoFile = file.readString();
    r.VideoOwnSizeTopLeft = file.readBoolean();
    r.VideoOwnSizeAt = file.readBoolean();
    r.VideoLeft = file.readInteger();
    r.VideoTop = file.readInteger();
    r.VideoWidth = file.readInteger();
    r.VideoHeight = file.readInteger();
}

void ReadMusicAndEffect(sys::ValueFileReader &file, ActionRecord &r) {
    r.StopSoundEffect = ReadFlag(file);
    r.PlayMusic = ReadFlag(file);
    r.MusicFile = ReadText(file);
    r.PlaySoundEffect = ReadFlag(file);
    r.SoundEffectFile = ReadText(file);
}

void ReadVariableLists(sys::ValueFileReader &file, ActionRecord &r, ActionRecordEffects &effects) {
    file.skipValues(3);
    r.VariableListsOn = file.readInteger() != 0;
    r.ListSetToZero = ReadNameList(file);
    r.ListSetToOne = ReadNameList(file);
    r.ListInvert = ReadNameList(file);
    if (!r.VariableListsOn) return;
    for (const auto &[names, value] :
         {std::pair{&r.ListSetToZero, int16_t(0)}, std::pair{&r.ListSetToOne, int16_t(1)},
          std::pair{&r.ListInvert, int16_t(-1)}})
        for (const QString &name : *names)
            if (!name.isEmpty()) effects.ChangeVariable(name, value);
}

void ReadChannelEntries(sys::ValueFileReader &file, const ActionRecord &r, ActionRecordEffects &effects) {
    // Slots the entry size leaves out keep what the previous entry put there.
    SoundChannelEntryValues buffer;
    for (int number = 1; number <= r.ChannelEntryCount; ++number) {
        for (int slot = 1; slot <= r.ValuesPerChannelEntry; ++slot) {
            switch (slot) {
                case 1: buffer.iMode = file.readInteger(); break;
                case 2: buffer.bFade = file.readBoolean(); break;
                case 3: buffer.bLoop = file.readBoolean(); break;
                case 4: buffer.dVolume = file.readDouble(); break;
                default: buffer.sSoundFile = file.readString(); break;
            }
        }
        effects.WriteChannelEntry(number, buffer);
    }
}

// Reads the channel group; false when the entry size is too wide to read on.
bool ReadSoundChannels(sys::ValueFileReader &file, ActionRecord &r, ActionRecordEffects &effects) {
    file.skipValues(6);
    r.FadeDurationMs = ReadLooseNumber(file);
    r.HasFadeDuration = true;
    effects.SetFadeDuration(r.FadeDurationMs);
    file.readInteger();
    r.ValuesPerChannelEntry = file.readInteger();
    r.ChannelEntryCount = file.readInteger();
    if (r.ValuesPerChannelEntry > kChannelEntrySlots) return false;
    ReadChannelEntries(file, r, effects);
    return true;
}

} // namespace

ActionRecord ReadActionRecord(sys::ValueFileReader &file, ActionRecordEffects &effects) {
    ActionRecord r;
    ReadCore(file, r, effects);
    if (r.Quit) return r;
    // Each later group is there only when the tool that wrote the record knew it.
    auto groupFollows = [&file] { return !IsSeparatorOrEOFNext(file); };
    if (!groupFollows()) return r;
    ReadStopsAndVideo(file, r, effects);
    if (!groupFollows()) return r;
    ReadMusicAndEffect(file, r);
    if (!groupFollows()) return r;
    file.skipValues(3);
    r.GoBack = ReadFlag(file);
    if (!groupFollows()) return r;
    file.skipValues(3);
    r.MessageInStrip = file.readValue().toBool();
    if (!groupFollows()) return r;
    ReadVariableLists(file, r, effects);
    if (!groupFollows()) return r;
    r.MusicLoops = file.readBoolean();
    if (!groupFollows()) return r;
    r.WithTransition = file.readValue().toDouble() == 1;
    r.TransitionDurationMs = file.readDouble();
    if (!groupFollows()) return r;
    r.ScriptOn = file.readBoolean();
    r.ScriptText = PipeToQuote(ReadText(file));
    if (!groupFollows()) return r;
    r.TransitionNumber = file.readInteger();
    if (!groupFollows()) return r;
    if (!ReadSoundChannels(file, r, effects)) return r;
    if (!groupFollows()) return r;
    r.GiveItem = file.readBoolean();
    r.ItemName = file.readString();
    if (!groupFollows()) return r;
    r.PluginActions = DoubledQuotes(ConvertSpecialQuotes(ReadText(file)));
    return r;
}

void SkipPastSeparator(sys::ValueFileReader &file, bool stopAtEnd) {
    while (!(stopAtEnd && file.atEnd())) {
        const Variant value = file.readValue();
        if (value.isString() && value.toString() == kRecordSeparator) return;
    }
}
