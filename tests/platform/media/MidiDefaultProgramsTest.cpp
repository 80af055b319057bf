#include "media/MidiDefaultPrograms.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QByteArray be32(quint32 value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

// A Standard MIDI File of format 1 with the given tracks (their events in
// hexadecimal, each event led by its delta time), 96 ticks a quarter note.
QByteArray midiFile(const std::vector<const char *> &tracks) {
    QByteArray file = "MThd" + be32(6) + QByteArray::fromHex("0001");
    file.append(char(0));
    file.append(char(tracks.size()));
    file.append(QByteArray::fromHex("0060"));
    for (const char *events : tracks) {
        const QByteArray track = QByteArray::fromHex(events) + QByteArray::fromHex("00FF2F00");
        file.append("MTrk" + be32(track.size()) + track);
    }
    return file;
}

struct Case {
    const char *name;
    std::vector<const char *> tracks;
    const char *channels; // channel 16 first, as std::bitset prints them
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const Case kCases[] = {
    {"instrument chosen before the notes",
     {"00C015"
      "00903E50"
      "60803E00"},
     "0000000000000000"},
    {"notes on the default instrument",
     {"00903C64"
      "60803C00"},
     "0000000000000001"},
    {"instrument chosen after the first note",
     {"00903C64"
      "00C115"
      "00C015"
      "60803C00"},
     "0000000000000001"},
    {"the drum channel",
     {"00992464"
      "60892400"},
     "0000001000000000"},
    {"a note-on of velocity 0 sounds nothing",
     {"00903C00"
      "60C015"
      "00903C64"},
     "0000000000000000"},
    {"running status after a meta event",
     {"00913C00"
      "00FF0103616263"
      "00403E"},
     "0000000000000010"},
    {"the first track goes first at the same tick", {"00933C64", "00C3150093405A"}, "0000000000001000"},
    {"a later track's choice comes first in time", {"60933C64", "00C315"}, "0000000000000000"},
    {"a system-exclusive message is skipped",
     {"00F0037E7FF7"
      "00943C64"},
     "0000000000010000"},
};

class DefaultPrograms : public testing::TestWithParam<Case> {};

TEST_P(DefaultPrograms, ChannelsThatSoundBeforeChoosingAnInstrument) {
    const auto channels = media::ChannelsOnDefaultProgram(midiFile(GetParam().tracks));
    ASSERT_TRUE(channels.has_value());
    EXPECT_EQ(channels->to_string(), GetParam().channels);
}

INSTANTIATE_TEST_SUITE_P(Files, DefaultPrograms, testing::ValuesIn(kCases));

// Every program chosen on any channel and track, first or later, with
// running status and after the notes.
TEST(DefaultPrograms, TheProgramsAFileChooses) {
    const auto chosen = media::ProgramsChosen(midiFile({"00903C64"
                                                        "00C015"
                                                        "6030"
                                                        "00C97F",
                                                        "00F0037E7FF7"
                                                        "60C300"
                                                        "00CF15"}));
    ASSERT_TRUE(chosen.has_value());
    std::bitset<128> expected;
    for (int program : {0x00, 0x15, 0x30, 0x7F})
        expected.set(program);
    EXPECT_EQ(*chosen, expected);
    EXPECT_TRUE(media::ProgramsChosen(midiFile({"00903C64"}))->none());
    EXPECT_FALSE(media::ProgramsChosen(midiFile({"003C64"})).has_value());
}

TEST(DefaultPrograms, AFileThatCannotBeReadHasNoAnswer) {
    const QByteArray good = midiFile({"00903C64"});
    EXPECT_FALSE(media::ChannelsOnDefaultProgram(QByteArray()).has_value());
    EXPECT_FALSE(media::ChannelsOnDefaultProgram("RIFF" + good.mid(4)).has_value());
    // Cut inside its track, or a track whose length runs past the end.
    EXPECT_FALSE(media::ChannelsOnDefaultProgram(good.left(good.size() - 3)).has_value());
    // Data without any status before it.
    EXPECT_FALSE(media::ChannelsOnDefaultProgram(midiFile({"003C64"})).has_value());
    // A variable-length number of more than four bytes.
    EXPECT_FALSE(media::ChannelsOnDefaultProgram(midiFile({"FFFFFFFF7F903C64"})).has_value());
}

} // namespace
