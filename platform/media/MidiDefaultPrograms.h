#pragma once

#include <QByteArray>

#include <bitset>
#include <optional>

namespace media {

// The channels of a Standard MIDI File that sound a note before the file
// chooses an instrument for them, and so play on the channel's default
// instrument (the piano, or the drum kit on channel 10). Only those channels
// need their default instrument loaded from the soundfont. Empty when the
// file cannot be read as a Standard MIDI File.
std::optional<std::bitset<16>> ChannelsOnDefaultProgram(const QByteArray &file);

// The programs (instrument numbers) that the file's program changes choose,
// on any channel. Empty when the file cannot be read as a Standard MIDI File.
std::optional<std::bitset<128>> ProgramsChosen(const QByteArray &file);

} // namespace media
