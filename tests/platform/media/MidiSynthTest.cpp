#include "MediaFixtures.h"
#include "MediaTestSupport.h"

#include "ManualClock.h"
#include "media/MidiSynth.h"
#include "system/FileSizeLimits.h"

#include "automation/VbError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using media::MidiSynth;
using std::chrono::milliseconds;

namespace {

// The synthesizer and its soundfont are given back once no file has played
// for the kept time, and made again, playing as before, by the next load.
TEST(MidiSynth, TheSynthesizerIsGivenBackWhenIdleAndMadeAgainOnTheNextLoad) {
    (void)mediatest::kNullOutputsOn;
    ManualClock clock;
    MidiSynth synth;
    EXPECT_FALSE(synth.hasSynth());
    const QString file = mediafixtures::midi250ms();

    synth.load(file, 1);
    synth.start();
    synth.unload();
    clock.advance(milliseconds(MidiSynth::kSynthKeptIdleMs - 1));
    EXPECT_TRUE(synth.hasSynth());
    // A load before the time is up keeps it, and the countdown starts anew
    // from the next stop.
    synth.load(file, 1);
    clock.advance(milliseconds(MidiSynth::kSynthKeptIdleMs * 3));
    EXPECT_TRUE(synth.hasSynth());
    synth.unload();
    clock.advance(milliseconds(MidiSynth::kSynthKeptIdleMs - 1));
    EXPECT_TRUE(synth.hasSynth());
    clock.advance(milliseconds(1));
    EXPECT_FALSE(synth.hasSynth());

    synth.load(file, 1);
    EXPECT_TRUE(synth.hasSynth());
    EXPECT_TRUE(synth.isLoaded());
}

// A file larger than any real MIDI file is refused before it is read, and
// the next file plays.
TEST(MidiSynth, AnOversizedFileIsRefusedUnread) {
    (void)mediatest::kNullOutputsOn;
    QTemporaryDir folder;
    const QString huge = folder.filePath("tune.mid");
    ASSERT_TRUE(QFile::copy(mediafixtures::midi250ms(), huge));
    ASSERT_TRUE(QFile(huge).resize(sys::kLargestMidiFileBytes + 1));
    MidiSynth synth;
    try {
        synth.load(huge, 1);
        ADD_FAILURE() << "the oversized file was loaded";
    } catch (const automation::VbError &error) {
        EXPECT_EQ(error.number(), automation::errc::kInvalidFileFormat);
        EXPECT_EQ(error.description(),
                  QStringLiteral("Cannot play the media file \"%1\": the file is too large.").arg(huge));
    }
    EXPECT_FALSE(synth.isLoaded());
    synth.load(mediafixtures::midi250ms(), 1);
    EXPECT_TRUE(synth.isLoaded());
}

// A file played to its end leaves the synthesizer idle as a stop does.
TEST(MidiSynth, AFileThatEndedLeavesTheSynthesizerIdle) {
    (void)mediatest::kNullOutputsOn;
    ManualClock clock;
    MidiSynth synth;
    bool ended = false;
    QObject::connect(&synth, &MidiSynth::endReached, [&ended] { ended = true; });
    synth.load(mediafixtures::midi250ms(), 1);
    synth.start();
    ASSERT_TRUE(mediatest::waitUntil([&ended] { return ended; }));
    clock.advance(milliseconds(MidiSynth::kSynthKeptIdleMs - 1));
    EXPECT_TRUE(synth.hasSynth());
    clock.advance(milliseconds(1));
    EXPECT_FALSE(synth.hasSynth());
}

// One quarter note on `program`, 96 ticks a quarter note at 120 beats a
// minute: a quarter of a second.
QString writeNoteOnProgram(int program) {
    QByteArray events = QByteArray::fromHex("00C0");
    events += char(program);
    events += QByteArray::fromHex("00903C646080 3C00 00FF2F00");
    const QByteArray file = QByteArray::fromHex("4D546864 00000006 0000 0001 0060 4D54726B 000000") +
                            char(events.size()) + events;
    return mediafixtures::writeBytes(QStringLiteral("program%1.mid").arg(program), file);
}

// The synthesizer holds the presets of the programs its files chose: a later
// file choosing others has them loaded, and plays to its end.
TEST(MidiSynth, ALaterFileChoosingOtherProgramsPlays) {
    (void)mediatest::kNullOutputsOn;
    MidiSynth synth;
    int ends = 0;
    QObject::connect(&synth, &MidiSynth::endReached, [&ends] { ++ends; });
    for (int program : {21, 40, 21}) {
        synth.load(writeNoteOnProgram(program), 1);
        ASSERT_TRUE(synth.isLoaded());
        synth.start();
        const int before = ends;
        ASSERT_TRUE(mediatest::waitUntil([&] { return ends > before; })) << "program " << program;
    }
}

} // namespace
