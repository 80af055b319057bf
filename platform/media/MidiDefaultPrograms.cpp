#include "media/MidiDefaultPrograms.h"

#include <array>
#include <cstdint>
#include <limits>
#include <tuple>

namespace media {
namespace {

constexpr int kChannels = 16;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExEscape = 0xF7;

// Where an event falls in the order the file is played: by time, then by
// track (a player takes the tracks in order at the same tick), then by place.
using EventOrder = std::tuple<std::int64_t, int, int>;
constexpr EventOrder kNever{std::numeric_limits<std::int64_t>::max(), 0, 0};

class Reader {
public:
    Reader(const QByteArray &bytes, int from, int to) : bytes_(bytes), at_(from), end_(to) {}
    bool atEnd() const { return at_ >= end_; }
    bool take(std::uint8_t &byte) {
        if (at_ >= end_) return false;
        byte = std::uint8_t(bytes_[at_++]);
        return true;
    }
    bool peek(std::uint8_t &byte) const {
        if (at_ >= end_) return false;
        byte = std::uint8_t(bytes_[at_]);
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool number(std::uint32_t &value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t byte = 0;
            if (!take(byte)) return false;
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) return true;
        }
        return false;
    }
    bool skip(std::uint32_t count) {
        if (count > std::uint32_t(end_ - at_)) return false;
        at_ += int(count);
        return true;
    }

private:
    const QByteArray &bytes_;
    int at_;
    int end_;
};

std::uint32_t bigEndian(const QByteArray &bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

struct FirstEvents {
    std::array<EventOrder, kChannels> note;
    std::array<EventOrder, kChannels> program;
    // Every program chosen, first or later.
    std::bitset<128> programsChosen;
    FirstEvents() {
        note.fill(kNever);
        program.fill(kNever);
    }
};

// Reads one track's events, noting each channel's first sounding note and
// first instrument choice, and every instrument chosen. False when the track
// is malformed.
bool ReadTrack(Reader track, int trackIndex, FirstEvents &first) {
    std::int64_t tick = 0;
    std::uint8_t status = 0;
    for (int index = 0; !track.atEnd(); ++index) {
        std::uint32_t delta = 0;
        if (!track.number(delta)) return false;
        tick += delta;
        std::uint8_t byte = 0;
        if (!track.peek(byte)) return false;
        if (byte & 0x80) {
            track.take(byte);
            if (byte == kMetaEvent) {
                std::uint8_t type = 0;
                std::uint32_t length = 0;
                if (!track.take(type) || !track.number(length) || !track.skip(length)) return false;
                continue;
            }
            if (byte == kSysEx || byte == kSysExEscape) {
                std::uint32_t length = 0;
                if (!track.number(length) || !track.skip(length)) return false;
                continue;
            }
            if (byte > kSysEx) return false; // system messages have no place in a file
            status = byte;
        } else if (status == 0) {
            return false; // running status with no status before it
        }
        const std::uint8_t kind = status & 0xF0;
        const int channel = status & 0x0F;
        const int dataBytes = kind == kProgramChange || kind == 0xD0 ? 1 : 2;
        std::uint8_t data[2] = {0, 0};
        for (int i = 0; i < dataBytes; ++i)
            if (!track.take(data[i])) return false;
        const EventOrder order{tick, trackIndex, index};
        if (kind == kNoteOn && data[1] > 0 && order < first.note[channel]) first.note[channel] = order;
        if (kind == kProgramChange) {
            if (order < first.program[channel]) first.program[channel] = order;
            first.programsChosen[data[0] & 0x7F] = true;
        }
    }
    return true;
}

// The first events of every track of a Standard MIDI File; empty when the
// file cannot be read as one.
std::optional<FirstEvents> ReadFile(const QByteArray &file) {
    constexpr int kHeaderSize = 14;
    if (file.size() < kHeaderSize || !file.startsWith("MThd") || bigEndian(file, 4, 4) != 6) return {};
    const int tracks = int(bigEndian(file, 10, 2));
    FirstEvents first;
    int at = kHeaderSize;
    for (int track = 0; track < tracks; ++track) {
        if (file.size() - at < 8) return {};
        const std::uint32_t size = bigEndian(file, at + 4, 4);
        if (size > std::uint32_t(file.size() - at - 8)) return {};
        // Chunks of other kinds are skipped, as the file format asks.
        if (file.mid(at, 4) == "MTrk" && !ReadTrack(Reader(file, at + 8, at + 8 + int(size)), track, first))
            return {};
        at += 8 + int(size);
    }
    return first;
}

} // namespace

std::optional<std::bitset<16>> ChannelsOnDefaultProgram(const QByteArray &file) {
    const auto first = ReadFile(file);
    if (!first) return {};
    std::bitset<16> channels;
    for (int channel = 0; channel < kChannels; ++channel)
        channels[channel] = first->note[channel] != kNever && first->note[channel] < first->program[channel];
    return channels;
}

std::optional<std::bitset<128>> ProgramsChosen(const QByteArray &file) {
    const auto first = ReadFile(file);
    if (!first) return {};
    return first->programsChosen;
}

} // namespace media
