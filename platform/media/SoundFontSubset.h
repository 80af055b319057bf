#pragma once

#include <QByteArray>

#include <bitset>
#include <optional>

class QIODevice;

namespace media {

// MIDI programs (the instrument numbers 0 to 127), in whatever bank.
using MidiPrograms = std::bitset<128>;

// A SoundFont 2 file as the synthesizer reads it when a MIDI file plays only
// some programs: the presets of those programs (in every bank, so that a bank
// change or the synthesizer's fall-back to another bank finds the same preset
// as in the whole file) and the instruments they play. The synthesizer builds
// its tables for every preset it is given, some ten megabytes for a General
// MIDI soundfont, of which a piece of music uses a handful.
//
// The file's own bytes are read up to its preset data, which must be its last
// chunk; there the smaller preset data follows. The sample data and every
// sample header stay as they are, so the instruments' sample numbers and the
// samples' places in the file keep their meaning.
class SoundFontSubset {
public:
    // Empty when the file is not a SoundFont 2 file laid out so (the caller
    // then reads the whole file).
    static std::optional<SoundFontSubset> of(QIODevice &file, const MidiPrograms &programs);

    qint64 size() const { return presetDataAt_ + presetData_.size(); }
    // Reads `count` bytes from `at` of the subset into `into`; false when
    // they are not all there.
    bool read(QIODevice &file, qint64 at, char *into, qint64 count) const;

private:
    // Where the file's own preset data began; the bytes before it are the
    // file's, but for the size in the first header.
    qint64 presetDataAt_ = 0;
    QByteArray header_;
    QByteArray presetData_;
};

} // namespace media
