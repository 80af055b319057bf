#include "media/SoundFontSubset.h"

#include <QIODevice>
#include <QtEndian>

#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace media {
namespace {

constexpr int kChunkHeaderSize = 8;
constexpr int kRiffHeaderSize = 12;
// The generator of a preset zone that names its instrument.
constexpr quint16 kInstrumentGenerator = 41;

// The records of the preset data, in the order the file format keeps them.
enum Part {
    Presets,
    PresetZones,
    PresetModulators,
    PresetGenerators,
    Instruments,
    InstrumentZones,
    InstrumentModulators,
    InstrumentGenerators,
    SampleHeaders,
    kParts
};
constexpr std::array<const char *, kParts> kPartIds = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                       "ibag", "imod", "igen", "shdr"};
constexpr std::array<int, kParts> kRecordSizes = {38, 4, 10, 4, 22, 4, 10, 4, 46};
// Where a preset's or an instrument's first zone is noted in its record.
constexpr int kPresetZoneField = 24;
constexpr int kPresetProgramField = 20;
constexpr int kInstrumentZoneField = 20;

quint16 word(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 doubleWord(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void putWord(QByteArray &bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

QByteArray chunk(const char *id, const QByteArray &body) {
    QByteArray out(id, 4);
    out.resize(kChunkHeaderSize);
    qToLittleEndian(quint32(body.size()), out.data() + 4);
    return out + body;
}

// One part of the preset data as its records.
struct Records {
    QByteArray bytes;
    int size = 1;
    qsizetype count() const { return bytes.size() / size; }
    QByteArray at(qsizetype i) const { return bytes.mid(i * size, size); }
    quint16 wordAt(qsizetype i, int field) const { return word(bytes, i * size + field); }
};

// Presets or instruments: the headers, their zones, the zones' modulators
// and generators. Each header and each zone names its first zone or
// generator and modulator; the next one's marks its end, the last record of
// each part closing the list.
struct Level {
    const Records &headers;
    int zoneField;
    const Records &zones;
    const Records &modulators;
    const Records &generators;

    // True when every index lies in order inside the part it points into.
    bool consistent() const {
        for (qsizetype i = 0; i + 1 < headers.count(); ++i)
            if (headers.wordAt(i, zoneField) > headers.wordAt(i + 1, zoneField)) return false;
        if (headers.wordAt(headers.count() - 1, zoneField) >= zones.count()) return false;
        for (qsizetype z = 0; z + 1 < zones.count(); ++z)
            if (zones.wordAt(z, 0) > zones.wordAt(z + 1, 0) || zones.wordAt(z, 2) > zones.wordAt(z + 1, 2))
                return false;
        return zones.wordAt(zones.count() - 1, 0) < generators.count() &&
               zones.wordAt(zones.count() - 1, 2) < modulators.count();
    }
};

// The chosen headers of a level, their zones, modulators and generators,
// numbered afresh; `renumber` is applied to each generator kept.
template <typename Renumber>
void keep(const Level &level, const std::vector<qsizetype> &chosen, Renumber renumber,
          std::array<QByteArray, 4> &out) {
    QByteArray &headers = out[0], &zones = out[1], &modulators = out[2], &generators = out[3];
    const auto appendHeader = [&](qsizetype i) {
        QByteArray header = level.headers.at(i);
        putWord(header, level.zoneField, quint16(zones.size() / level.zones.size));
        headers += header;
    };
    const auto appendZone = [&] {
        QByteArray zone(level.zones.size, '\0');
        putWord(zone, 0, quint16(generators.size() / level.generators.size));
        putWord(zone, 2, quint16(modulators.size() / level.modulators.size));
        zones += zone;
    };
    for (const qsizetype i : chosen) {
        appendHeader(i);
        for (qsizetype z = level.headers.wordAt(i, level.zoneField);
             z < level.headers.wordAt(i + 1, level.zoneField); ++z) {
            appendZone();
            for (qsizetype g = level.zones.wordAt(z, 0); g < level.zones.wordAt(z + 1, 0); ++g)
                generators += renumber(level.generators.at(g));
            modulators += level.modulators.bytes.mid(
                level.zones.wordAt(z, 2) * level.modulators.size,
                (level.zones.wordAt(z + 1, 2) - level.zones.wordAt(z, 2)) * level.modulators.size);
        }
    }
    // The closing records: the last header (its name marks the end) and
    // empty ones.
    appendHeader(level.headers.count() - 1);
    appendZone();
    modulators += QByteArray(level.modulators.size, '\0');
    generators += QByteArray(level.generators.size, '\0');
}

} // namespace

std::optional<SoundFontSubset> SoundFontSubset::of(QIODevice &file, const MidiPrograms &programs) {
    if (!file.seek(0)) return {};
    const QByteArray header = file.read(kRiffHeaderSize);
    if (header.size() != kRiffHeaderSize || !header.startsWith("RIFF") || header.mid(8, 4) != "sfbk")
        return {};
    const qint64 fileSize = file.size();

    // The top-level chunks: the information, the sample data, the preset
    // data; the preset data must end the file.
    qint64 at = kRiffHeaderSize;
    qint64 presetDataAt = -1;
    while (at + kChunkHeaderSize <= fileSize) {
        if (!file.seek(at)) return {};
        const QByteArray chunkHeader = file.read(kChunkHeaderSize + 4);
        if (chunkHeader.size() < kChunkHeaderSize) return {};
        const qint64 size = doubleWord(chunkHeader, 4);
        if (chunkHeader.startsWith("LIST") && chunkHeader.mid(kChunkHeaderSize, 4) == "pdta")
            presetDataAt = at;
        at += kChunkHeaderSize + size + (size & 1);
        if (presetDataAt >= 0) break;
    }
    if (presetDataAt < 0 || at < fileSize - 1 || at > fileSize + 1) return {};

    if (!file.seek(presetDataAt)) return {};
    const QByteArray list = file.read(fileSize - presetDataAt);
    std::array<Records, kParts> parts;
    qsizetype sub = kChunkHeaderSize + 4;
    for (int part = 0; part < kParts; ++part) {
        if (sub + kChunkHeaderSize > list.size() || list.mid(sub, 4) != kPartIds[part]) return {};
        const quint32 size = doubleWord(list, sub + 4);
        if (size > quint64(list.size() - sub - kChunkHeaderSize) || size % kRecordSizes[part] != 0 ||
            size == 0)
            return {};
        parts[part] = {list.mid(sub + kChunkHeaderSize, size), kRecordSizes[part]};
        sub += kChunkHeaderSize + size;
    }
    const Level presets{parts[Presets], kPresetZoneField, parts[PresetZones], parts[PresetModulators],
                        parts[PresetGenerators]};
    const Level instruments{parts[Instruments], kInstrumentZoneField, parts[InstrumentZones],
                            parts[InstrumentModulators], parts[InstrumentGenerators]};
    if (!presets.consistent() || !instruments.consistent()) return {};

    // The presets of the chosen programs, and the instruments they play,
    // each instrument numbered by its place among those kept.
    std::vector<qsizetype> chosenPresets;
    std::map<quint16, quint16> instrumentNumbers;
    const qsizetype instrumentCount = parts[Instruments].count() - 1;
    for (qsizetype i = 0; i + 1 < parts[Presets].count(); ++i) {
        const quint16 program = parts[Presets].wordAt(i, kPresetProgramField);
        if (program >= programs.size() || !programs[program]) continue;
        chosenPresets.push_back(i);
        for (qsizetype z = parts[Presets].wordAt(i, kPresetZoneField);
             z < parts[Presets].wordAt(i + 1, kPresetZoneField); ++z)
            for (qsizetype g = parts[PresetZones].wordAt(z, 0); g < parts[PresetZones].wordAt(z + 1, 0);
                 ++g) {
                if (parts[PresetGenerators].wordAt(g, 0) != kInstrumentGenerator) continue;
                const quint16 instrument = parts[PresetGenerators].wordAt(g, 2);
                if (instrument >= instrumentCount) return {};
                instrumentNumbers.emplace(instrument, 0);
            }
    }
    std::vector<qsizetype> chosenInstruments;
    for (auto &[instrument, number] : instrumentNumbers) {
        number = quint16(chosenInstruments.size());
        chosenInstruments.push_back(instrument);
    }

    std::array<QByteArray, 4> presetParts, instrumentParts;
    keep(
        presets, chosenPresets,
        [&](QByteArray generator) {
            if (word(generator, 0) == kInstrumentGenerator)
                putWord(generator, 2, instrumentNumbers.at(word(generator, 2)));
            return generator;
        },
        presetParts);
    keep(
        instruments, chosenInstruments, [](const QByteArray &generator) { return generator; },
        instrumentParts);

    QByteArray body("pdta");
    for (int part = 0; part < SampleHeaders; ++part)
        body += chunk(kPartIds[part],
                      part < Instruments ? presetParts[part] : instrumentParts[part - Instruments]);
    body += chunk(kPartIds[SampleHeaders], parts[SampleHeaders].bytes);

    SoundFontSubset subset;
    subset.presetDataAt_ = presetDataAt;
    subset.presetData_ = chunk("LIST", body);
    subset.header_ = header;
    qToLittleEndian(quint32(subset.size() - kChunkHeaderSize), subset.header_.data() + 4);
    return subset;
}

bool SoundFontSubset::read(QIODevice &file, qint64 at, char *into, qint64 count) const {
    if (at < 0 || count < 0 || at + count > size()) return false;
    // The file's own bytes before the preset data.
    if (at < presetDataAt_) {
        const qint64 own = qMin(count, presetDataAt_ - at);
        if (!file.seek(at) || file.read(into, own) != own) return false;
        // The first header carries the subset's size.
        for (qint64 i = at; i < qMin<qint64>(at + own, header_.size()); ++i)
            into[i - at] = header_[i];
        at += own;
        into += own;
        count -= own;
    }
    if (count > 0) memcpy(into, presetData_.constData() + (at - presetDataAt_), size_t(count));
    return true;
}

} // namespace media
