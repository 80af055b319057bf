#include "MediaFixtures.h"
#include "MediaTestSupport.h"

#include "ManualClock.h"
#include "media/MidiSynth.h"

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

} // namespace
