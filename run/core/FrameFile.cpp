#include "core/FrameFile.h"

#include "common/LeadingNumber.h"
#include "common/QuoteConversions.h"
#include "system/ValueFile.h"

#include <array>

namespace {

using automation::Variant;

// Entries of the frame's sound channels: each entry's values land in a
// five-slot buffer emptied once, so a short entry inherits the higher slots of
// the entry before it.
void ReadChannelEntries(sys::ValueFileReader &file, const FrameFileValues &frame, SoundChannelArray &channels,
                        bool &anyFadedChange) {
    std::array<Variant, 6> slot; // 1 to 5
    for (int entry = 1; entry <= frame.ChannelEntryCount; ++entry) {
        for (int s = 1; s <= frame.ValuesPerChannelEntry; ++s)
            slot[s] = file.readValue();
        if (entry > 7) continue;
        SoundChannelRecord &channel = channels[entry];
        const bool asksMode = slot[1].toDouble() > 1 && channel.iMode <= 1;
        const bool bringsFile = !slot[5].toString().isEmpty() && channel.sSoundFile.isEmpty();
        if (!asksMode && !bringsFile) continue;
        channel.iMode = slot[1].toInt16();
        channel.bFade = slot[2].toBool();
        channel.bLoop = slot[3].toBool();
        channel.dStartVolume = channel.dVolume;
        channel.dVolume = slot[4].toDouble();
        channel.sSoundFile = slot[5].toString();
        channel.bKeepIfPlaying = true;
        anyFadedChange = anyFadedChange || channel.bFade;
    }
}

QString DoubleQuotes(QString text) {
    return text.replace('"', QStringLiteral("\"\""));
}

} // namespace

FrameFileValues ReadFrameFile(const QString &path, const FrameFileTargets &targets) {
    sys::ValueFileReader file(path);
    return ReadFrameFile(file, targets);
}

FrameFileValues ReadFrameFile(sys::ValueFileReader &file, const FrameFileTargets &targets) {
    FrameFileValues frame;

    frame.BackgroundKind = file.readValue();
    frame.Background = file.readValue();
    frame.Tiled = file.readValue();
    frame.StopMusic = file.readBoolean();
    frame.Music = file.readString();
    frame.FrameTimerOn = file.readBoolean();
    frame.FrameTimerDelay = file.readValue();
    frame.FrameTimerTarget = file.readString();
    frame.Video = file.readString();
    file.readValue();

    if (file.atEnd()) return frame;
    frame.StopAllSounds = file.readBoolean();
    frame.StopEffectWithoutEntrySound = file.readBoolean();
    frame.EntrySound = file.readString();

    if (file.atEnd()) return frame;
    for (int ignored = 14; ignored <= 16; ++ignored)
        file.readValue();
    frame.VideoOwnSizeTopLeft = file.readBoolean();
    frame.VideoOwnSizeAt = file.readBoolean();
    frame.VideoLeft = file.readLong();
    frame.VideoTop = file.readLong();
    frame.VideoWidth = file.readLong();
    frame.VideoHeight = file.readLong();

    if (file.atEnd()) return frame;
    frame.MusicLoops = file.readBoolean();

    if (file.atEnd()) return frame;
    targets.TimerTransition.FrameTimerUsesTransition = file.readBoolean();
    targets.TimerTransition.FrameTimerTransitionDuration = file.readLong();

    if (file.atEnd()) return frame;
    targets.TimerTransition.FrameTimerTransitionNumber = file.readInteger();

    if (file.atEnd()) return frame;
    frame.RunScript = file.readBoolean();
    frame.Script = PipeToQuote(file.readValue().toString());

    if (file.atEnd()) return frame;
    for (int ignored = 29; ignored <= 34; ++ignored)
        file.readValue();
    const Variant fadeDuration = file.readValue();
    file.readInteger();
    frame.ValuesPerChannelEntry = file.readInteger();
    frame.ChannelEntryCount = file.readInteger();
    if (frame.ValuesPerChannelEntry > 5) return frame;

    bool anyFadedChange = false;
    ReadChannelEntries(file, frame, targets.SoundChannels, anyFadedChange);
    if (anyFadedChange) targets.AudioFadeDuration = LeadingNumber(fadeDuration.toString()) / 1000;

    if (file.atEnd()) return frame;
    frame.VideoFirst = file.readBoolean();

    if (file.atEnd()) return frame;
    frame.PluginActions = DoubleQuotes(ConvertSpecialQuotes(file.readValue().toString()));
    return frame;
}
