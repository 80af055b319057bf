// A soundfont seen with the presets of some programs only: what it keeps, and
// that the synthesizer plays the kept presets exactly as from the whole file.
#include "MediaFixtures.h"

#include "media/SoundFontFiles.h"
#include "media/SoundFontSubset.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using media::MidiPrograms;
using media::SoundFontSubset;

namespace {

QByteArray le16(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *id, const QByteArray &body) {
    return QByteArray(id, 4) + le32(quint32(body.size())) + body;
}

// A name field: 20 bytes, padded with zeros.
QByteArray name(const char *text) {
    QByteArray field(text);
    field.resize(20, '\0');
    return field;
}

// Generator numbers of the SoundFont 2 format.
constexpr int kKeyRange = 43;
constexpr int kInstrument = 41;
constexpr int kSampleId = 53;
constexpr int kCoarseTune = 51;

struct Preset {
    const char *name;
    int program;
    int bank;
    std::vector<int> instruments; // one zone each
};

struct Instrument {
    const char *name;
    int sample;
    int coarseTune;
};

const Preset kPresets[] = {
    {"Zero", 0, 0, {0}},    {"Five", 5, 0, {1, 2}}, {"Five bank one", 5, 1, {2}},
    {"Drums", 0, 128, {3}}, {"Seven", 7, 0, {3}},
};
const Instrument kInstruments[] = {
    {"Low", 0, 0},
    {"Saw", 1, 0},
    {"Saw up", 1, 7},
    {"Sine", 0, 12},
};
constexpr int kSampleFrames = 2000;
// Zero frames after each sample, as the format asks.
constexpr int kSamplePadding = 46;

// A SoundFont 2 file with the presets, instruments and two samples (a sine
// and a saw) above, in the usual layout: information, sample data, preset
// data. `after` is put behind the preset data.
QByteArray soundFont(const QByteArray &after = {}) {
    QByteArray samples;
    for (int wave = 0; wave < 2; ++wave) {
        for (int i = 0; i < kSampleFrames; ++i) {
            const double phase = i / 50.0;
            const double value = wave == 0 ? std::sin(phase * 2 * M_PI) : 2 * (phase - std::floor(phase)) - 1;
            samples += le16(int(value * 12000) & 0xFFFF);
        }
        samples += QByteArray(kSamplePadding * 2, '\0');
    }
    const QByteArray info = chunk("ifil", le16(2) + le16(1)) + chunk("isng", QByteArray("EMU8000\0", 8)) +
                            chunk("INAM", QByteArray("Fixture\0", 8));

    QByteArray phdr, pbag, pgen, inst, ibag, igen, shdr;
    int presetZones = 0, presetGenerators = 0;
    for (const Preset &preset : kPresets) {
        phdr += name(preset.name) + le16(preset.program) + le16(preset.bank) + le16(presetZones) + le32(0) +
                le32(0) + le32(0);
        for (int instrument : preset.instruments) {
            pbag += le16(presetGenerators) + le16(0);
            pgen += le16(kInstrument) + le16(instrument);
            ++presetZones;
            ++presetGenerators;
        }
    }
    phdr += name("EOP") + le16(0) + le16(0) + le16(presetZones) + le32(0) + le32(0) + le32(0);
    pbag += le16(presetGenerators) + le16(0);
    pgen += le16(0) + le16(0);
    int instrumentGenerators = 0, zone = 0;
    for (const Instrument &instrument : kInstruments) {
        inst += name(instrument.name) + le16(zone++);
        ibag += le16(instrumentGenerators) + le16(0);
        igen += le16(kKeyRange) + QByteArray::fromHex("007F") + le16(kCoarseTune) +
                le16(instrument.coarseTune) + le16(kSampleId) + le16(instrument.sample);
        instrumentGenerators += 3;
    }
    inst += name("EOI") + le16(zone);
    ibag += le16(instrumentGenerators) + le16(0);
    igen += le16(0) + le16(0);
    for (int sample = 0; sample < 2; ++sample) {
        const quint32 start = sample * (kSampleFrames + kSamplePadding);
        shdr += name(sample == 0 ? "sine" : "saw") + le32(start) + le32(start + kSampleFrames) +
                le32(start + 100) + le32(start + kSampleFrames - 100) + le32(22050) +
                QByteArray::fromHex("3C00") + le16(0) + le16(1);
    }
    shdr += name("EOS") + QByteArray(26, '\0');
    const QByteArray modulatorEnd(10, '\0');

    const QByteArray body =
        chunk("LIST", "INFO" + info) + chunk("LIST", "sdta" + chunk("smpl", samples)) +
        chunk("LIST", "pdta" + chunk("phdr", phdr) + chunk("pbag", pbag) + chunk("pmod", modulatorEnd) +
                          chunk("pgen", pgen) + chunk("inst", inst) + chunk("ibag", ibag) +
                          chunk("imod", modulatorEnd) + chunk("igen", igen) + chunk("shdr", shdr)) +
        after;
    return chunk("RIFF", "sfbk" + body);
}

MidiPrograms programs(std::initializer_list<int> numbers) {
    MidiPrograms chosen;
    for (int number : numbers)
        chosen.set(number);
    return chosen;
}

// The whole subset, read in pieces of an odd size so that reads cross from
// the file's own bytes into the new preset data.
QByteArray readAll(const SoundFontSubset &subset, QIODevice &file) {
    QByteArray out;
    constexpr qint64 piece = 333;
    for (qint64 at = 0; at < subset.size(); at += piece) {
        QByteArray part(qMin(piece, subset.size() - at), '\0');
        EXPECT_TRUE(subset.read(file, at, part.data(), part.size()));
        out += part;
    }
    return out;
}

// The records of one part of a file's preset data.
QList<QByteArray> records(const QByteArray &file, const char *id, int size) {
    const qsizetype at = file.indexOf(QByteArray(id, 4), file.indexOf("pdta"));
    const QByteArray body = file.mid(at + 8, qFromLittleEndian<quint32>(file.constData() + at + 4));
    QList<QByteArray> out;
    for (qsizetype i = 0; i < body.size(); i += size)
        out.append(body.mid(i, size));
    return out;
}

QString nameOf(const QByteArray &record) {
    return QString::fromLatin1(record.left(20).constData());
}

int wordAt(const QByteArray &record, int at) {
    return qFromLittleEndian<quint16>(record.constData() + at);
}

TEST(SoundFontSubset, KeepsThePresetsOfTheChosenProgramsInEveryBankAndTheirInstruments) {
    QByteArray whole = soundFont();
    QBuffer file(&whole);
    file.open(QIODevice::ReadOnly);
    const auto subset = SoundFontSubset::of(file, programs({5}));
    ASSERT_TRUE(subset.has_value());
    const QByteArray bytes = readAll(*subset, file);
    ASSERT_EQ(bytes.size(), subset->size());

    // The RIFF size covers the new file; up to the preset data every byte
    // is the file's own.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    const qsizetype presetData = whole.indexOf("pdta") - 8;
    EXPECT_EQ(bytes.mid(8, presetData - 8), whole.mid(8, presetData - 8));

    const auto presets = records(bytes, "phdr", 38);
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(nameOf(presets[0]), "Five");
    EXPECT_EQ(nameOf(presets[1]), "Five bank one");
    EXPECT_EQ(wordAt(presets[1], 22), 1); // the bank
    EXPECT_EQ(nameOf(presets[2]), "EOP");
    // Zones 0 and 1 are the first preset's, zone 2 the second's.
    EXPECT_EQ(wordAt(presets[0], 24), 0);
    EXPECT_EQ(wordAt(presets[1], 24), 2);
    EXPECT_EQ(wordAt(presets[2], 24), 3);
    // The instruments "Saw" and "Saw up", now numbered 0 and 1.
    const auto presetGenerators = records(bytes, "pgen", 4);
    ASSERT_EQ(presetGenerators.size(), 4);
    EXPECT_EQ(wordAt(presetGenerators[0], 2), 0);
    EXPECT_EQ(wordAt(presetGenerators[1], 2), 1);
    EXPECT_EQ(wordAt(presetGenerators[2], 2), 1);
    const auto instruments = records(bytes, "inst", 22);
    ASSERT_EQ(instruments.size(), 3);
    EXPECT_EQ(nameOf(instruments[0]), "Saw");
    EXPECT_EQ(nameOf(instruments[1]), "Saw up");
    EXPECT_EQ(nameOf(instruments[2]), "EOI");
    const auto instrumentGenerators = records(bytes, "igen", 4);
    ASSERT_EQ(instrumentGenerators.size(), 7);
    EXPECT_EQ(wordAt(instrumentGenerators[4], 2), 7); // "Saw up"'s tuning
    // Every sample header stays.
    EXPECT_EQ(records(bytes, "shdr", 46), records(whole, "shdr", 46));
}

TEST(SoundFontSubset, FilesLaidOutOtherwiseAreReadWhole) {
    const MidiPrograms five = programs({5});
    QByteArray notSoundFont = soundFont();
    notSoundFont.replace(8, 4, "WAVE");
    // A chunk behind the preset data.
    QByteArray trailing = soundFont(chunk("LIST", "junk"));
    // A preset zone naming an instrument the file does not have.
    QByteArray badInstrument = soundFont();
    const QByteArray zone = le16(kInstrument) + le16(2);
    badInstrument.replace(badInstrument.indexOf(zone), 4, le16(kInstrument) + le16(9));
    for (QByteArray *bytes : {&notSoundFont, &trailing, &badInstrument}) {
        QBuffer file(bytes);
        file.open(QIODevice::ReadOnly);
        EXPECT_FALSE(SoundFontSubset::of(file, five).has_value());
    }
    // Cut inside its preset data.
    QByteArray cut = soundFont().chopped(30);
    QBuffer file(&cut);
    file.open(QIODevice::ReadOnly);
    EXPECT_FALSE(SoundFontSubset::of(file, five).has_value());
}

// Three notes on program 5 of bank 0, then program 5 of bank 1, a format-0
// Standard MIDI File at 96 ticks a quarter note and 120 beats a minute.
QString writeTwoBankMidi() {
    const QByteArray events = QByteArray::fromHex("00C005"
                                                  "00903C64"
                                                  "30803C00"
                                                  "00904064"
                                                  "30804000"
                                                  "00B00001"
                                                  "00C005"
                                                  "00904364"
                                                  "60804300"
                                                  "00FF2F00");
    QByteArray file = "MThd" + QByteArray::fromHex("00000006000000010060") + "MTrk";
    file +=
        QByteArray::fromHex(QByteArray::number(qlonglong(events.size()), 16).rightJustified(8, '0')) + events;
    return mediafixtures::writeBytes(QStringLiteral("two-banks.mid"), file);
}

// What a synthesizer renders of the MIDI file from the soundfont loaded
// under `name`, the subset loader added first when `subsets`.
std::vector<float> render(const std::string &name, bool subsets, const QString &midi) {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t *synth = new_fluid_synth(settings);
    if (subsets) media::addSoundFontSubsetLoader(synth, settings);
    std::vector<float> out;
    if (fluid_synth_sfload(synth, name.c_str(), 0) != FLUID_FAILED) {
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add(player, QFile::encodeName(midi).constData());
        fluid_player_play(player);
        constexpr int kBlock = 512;
        std::vector<float> block(2 * kBlock);
        // A second and a half at 44.1 kHz: the notes and their release.
        for (int i = 0; i < 130; ++i) {
            fluid_synth_write_float(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
            out.insert(out.end(), block.begin(), block.end());
        }
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}

// The synthesizer's own loader reading the whole file is the reference.
TEST(SoundFontSubset, TheSynthesizerPlaysTheKeptPresetsAsFromTheWholeFile) {
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    const QString path = mediafixtures::writeBytes(QStringLiteral("fixture.sf2"), soundFont());
    const QString midi = writeTwoBankMidi();
    const std::vector<float> whole = render(QFile::encodeName(path).toStdString(), false, midi);
    const std::vector<float> subset = render(media::soundFontSubsetName(path, programs({0, 5})), true, midi);
    ASSERT_FALSE(whole.empty());
    float loudest = 0;
    for (float value : whole)
        loudest = std::max(loudest, std::abs(value));
    EXPECT_GT(loudest, 0.01f);
    EXPECT_EQ(subset, whole);
}

} // namespace
