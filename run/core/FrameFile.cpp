#include "core/FrameFile.h"

#include "common/LeadingNumber.h"
#include "common/QuoteConversions.h"
#include "system/ValueFields.h"
#include "system/ValueFile.h"

namespace {

// The entries of the sound channels a frame can change.
constexpr int kChangeableChannels = 7;
// The widest channel entry the five-slot buffer holds; a file asking for
// more stops before its entries.
constexpr int kChannelEntrySlots = 5;

// Changes the channel an entry is for when it asks for a mode on a quiet
// channel or brings a file to an empty one.
void ApplyChannelEntry(const FrameChannelEntry &slot, SoundChannelRecord &channel, bool &anyFadedChange) {
    const bool asksMode = slot[0].toDouble() > 1 && channel.iMode <= 1;
    const bool bringsFile = !slot[4].toString().isEmpty() && channel.sSoundFile.isEmpty();
    if (!asksMode && !bringsFile) return;
    channel.iMode = slot[0].toInt16();
    channel.bFade = slot[1].toBool();
    channel.bLoop = slot[2].toBool();
    channel.dStartVolume = channel.dVolume;
    channel.dVolume = slot[3].toDouble();
    channel.sSoundFile = slot[4].toString();
    channel.bKeepIfPlaying = true;
    anyFadedChange = anyFadedChange || channel.bFade;
}

// Entries of the frame's sound channels: each entry's values land in a
// five-slot buffer emptied once, so a short entry inherits the higher slots of
// the entry before it.
void SyncChannelEntries(sys::ValueFields &fields, FrameFileValues &frame, const FrameFileTargets &targets) {
    bool anyFadedChange = false;
    for (int entry = 1; entry <= frame.ChannelEntryCount; ++entry) {
        if (frame.ChannelEntries.size() < size_t(entry))
            frame.ChannelEntries.push_back(entry > 1 ? frame.ChannelEntries.back() : FrameChannelEntry{});
        FrameChannelEntry &slot = frame.ChannelEntries[entry - 1];
        for (int s = 0; s < frame.ValuesPerChannelEntry; ++s)
            fields.field(slot[s]);
        if (entry <= kChangeableChannels)
            ApplyChannelEntry(slot, targets.SoundChannels[entry], anyFadedChange);
    }
    if (anyFadedChange) targets.AudioFadeDuration = LeadingNumber(frame.SoundFadeDuration.toString()) / 1000;
}

// The script is stored with "|" for each double quote.
QString StoredScript(const QString &script) {
    return QString(script).replace('"', '|');
}

// The plug-in actions are stored with "~" (or character 254) for each double
// quote and handed on with every double quote doubled.
QString PluginActionsRead(const QString &stored) {
    return ConvertSpecialQuotes(stored).replace('"', QStringLiteral("\"\""));
}
QString StoredPluginActions(const QString &actions) {
    return QString(actions).replace(QStringLiteral("\"\""), QStringLiteral("\"")).replace('"', '~');
}

} // namespace

FrameFileValues ReadFrameFile(const QString &path, const FrameFileTargets &targets) {
    sys::ValueFileReader file(path);
    return ReadFrameFile(file, targets);
}

FrameFileValues ReadFrameFile(sys::ValueFileReader &file, const FrameFileTargets &targets) {
    FrameFileValues frame;
    sys::ValueFields fields(file);
    SyncFrameFile(fields, frame, targets);
    return frame;
}

void SyncFrameFile(sys::ValueFields &fields, FrameFileValues &frame, const FrameFileTargets &targets) {
    fields.field(frame.BackgroundKind);
    fields.field(frame.Background);
    fields.field(frame.Tiled);
    fields.field(frame.StopMusic);
    fields.field(frame.Music);
    fields.field(frame.FrameTimerOn);
    fields.field(frame.FrameTimerDelay);
    fields.field(frame.FrameTimerTarget);
    fields.field(frame.Video);
    fields.skip(1);

    if (!fields.groupFollows()) return;
    fields.field(frame.StopAllSounds);
    fields.field(frame.StopEffectWithoutEntrySound);
    fields.field(frame.EntrySound);

    if (!fields.groupFollows()) return;
    fields.skip(3);
    fields.field(frame.VideoOwnSizeTopLeft);
    fields.field(frame.VideoOwnSizeAt);
    fields.field(frame.VideoLeft);
    fields.field(frame.VideoTop);
    fields.field(frame.VideoWidth);
    fields.field(frame.VideoHeight);

    if (!fields.groupFollows()) return;
    fields.field(frame.MusicLoops);

    if (!fields.groupFollows()) return;
    fields.field(targets.TimerTransition.FrameTimerUsesTransition);
    fields.field(targets.TimerTransition.FrameTimerTransitionDuration);

    if (!fields.groupFollows()) return;
    fields.field(targets.TimerTransition.FrameTimerTransitionNumber);

    if (!fields.groupFollows()) return;
    fields.field(frame.RunScript);
    fields.text(frame.Script, PipeToQuote, StoredScript);

    if (!fields.groupFollows()) return;
    fields.skip(6);
    fields.field(frame.SoundFadeDuration);
    int16_t unused = 0;
    fields.field(unused);
    fields.field(frame.ValuesPerChannelEntry);
    fields.field(frame.ChannelEntryCount);
    if (frame.ValuesPerChannelEntry > kChannelEntrySlots) return;
    SyncChannelEntries(fields, frame, targets);

    if (!fields.groupFollows()) return;
    fields.field(frame.VideoFirst);

    if (!fields.groupFollows()) return;
    fields.text(frame.PluginActions, PluginActionsRead, StoredPluginActions);
}
