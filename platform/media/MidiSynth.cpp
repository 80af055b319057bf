#include "media/MidiSynth.h"

#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "media/MediaLibraries.h"
#include "media/MidiDefaultPrograms.h"
#include "media/NullOutputs.h"
#include "media/SoundFontFiles.h"
#include "media/VolumeScale.h"
#include "system/FileSizeLimits.h"

#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>
#include <malloc.h>

namespace media {
namespace {

// FluidSynth's gain at full volume; its own default (0.2) is much quieter
// than the sampled sounds that play beside the music.
constexpr double kFullVolumeGain = 0.5;
constexpr int kMidiChannels = 16;

// The controllers a channel starts with, put back when a file is unloaded
// (number, value): all controllers reset, bank 0, volume, pan, reverb and
// chorus at the synthesizer's own defaults.
constexpr int kResetAllControllers = 121;
constexpr int kChannelDefaults[][2] = {
    {kResetAllControllers, 0}, {0, 0}, {32, 0}, {7, 100}, {10, 64}, {91, 40}, {93, 0},
};

const char *const kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

QString findSoundFont() {
    const QString chosen = qEnvironmentVariable("PLAYER_MIDI_SOUNDFONT");
    if (!chosen.isEmpty()) return chosen;
    for (const char *path : kSoundFonts)
        if (QFileInfo(QString::fromLatin1(path)).isFile()) return QString::fromLatin1(path);
    return {};
}

// FluidSynth reports a missing sound card at length; the player goes on
// without one, so only its panics are worth a line.
void quietFluidLogging() {
    static const bool done = [] {
        for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(
                level, [](int, const char *, void *) {}, nullptr);
        return true;
    }();
    (void)done;
}

} // namespace

MidiSynth::MidiSynth(QObject *parent) : QObject(parent) {
    endPoll_.setInterval(20);
    connect(&endPoll_, &QTimer::timeout, this, &MidiSynth::checkEnd);
    idleRelease_.setEnabled(false);
    idleRelease_.setInterval(kSynthKeptIdleMs);
    idleRelease_.onTimer([this] { releaseSynth(); });
}

MidiSynth::~MidiSynth() {
    releaseSynth();
}

void MidiSynth::releaseSynth() {
    unload();
    idleRelease_.setEnabled(false);
    // The driver pulls from the synthesizer on its own thread: it goes first.
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    const bool held = synth_ != nullptr;
    driver_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
    fontId_ = -1;
    fontPrograms_.reset();
    if (!held) return;
    // The soundfont's many small blocks lie in the shared heap: its pages go
    // back to the system only when asked for.
    malloc_trim(0);
    releaseMediaLibraryPages();
}

void MidiSynth::releaseWhenIdle() {
    if (!synth_) return;
    // A new countdown from now.
    idleRelease_.setEnabled(false);
    idleRelease_.setEnabled(true);
}

bool MidiSynth::isMidiFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(4) == "MThd";
}

void MidiSynth::ensureSynth() {
    if (synth_) return;
    quietFluidLogging();
    soundFont_ = findSoundFont();
    if (soundFont_.isEmpty())
        throw automation::VbError(
            automation::errc::kFileNotFound,
            QStringLiteral("No General MIDI soundfont found (package fluid-soundfont-gm)."));

    settings_ = new_fluid_settings();
    // Samples are read when an instrument is first used, so eight
    // synthesizers do not each hold the whole soundfont.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    // The file advances with the rendered sound, through the driver or the
    // silent rendering alike.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    synth_ = new_fluid_synth(settings_);
    if (!synth_)
        throw automation::VbError(automation::errc::kCannotCreateObject,
                                  QStringLiteral("The MIDI synthesizer could not be started."));
    addSoundFontSubsetLoader(synth_, settings_);
    setVolume(volume_);
    if (nullOutputs()) return;
    // PulseAudio first: desktops run it or PipeWire's stand-in for it.
    // (JACK is left out: trying it may start a JACK server.)
    for (const char *driver : {"pulseaudio", "alsa", "sdl2"}) {
        fluid_settings_setstr(settings_, "audio.driver", driver);
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_) break;
    }
}

void MidiSynth::ensurePrograms(const MidiPrograms &programs) {
    if (fontId_ >= 0 && (programs & ~fontPrograms_).none()) return;
    const MidiPrograms wanted = fontPrograms_ | programs;
    // No channel holds a preset of the old soundfont now (unload).
    if (fontId_ >= 0) fluid_synth_sfunload(synth_, fontId_, 0);
    // No instrument is chosen for the channels here: each file chooses the
    // ones it plays (load), so only their samples are read.
    fontId_ = fluid_synth_sfload(synth_, soundFontSubsetName(soundFont_, wanted).c_str(), 0);
    if (fontId_ == FLUID_FAILED) {
        fontId_ = -1;
        fontPrograms_.reset();
        throw automation::VbError(
            automation::errc::kCannotCreateObject,
            QStringLiteral("The MIDI synthesizer could not load \"%1\".").arg(soundFont_));
    }
    fontPrograms_ = wanted;
}

void MidiSynth::load(const QString &path, int repeats) {
    unload();
    idleRelease_.setEnabled(false);
    if (!QFileInfo(path).isFile())
        throw automation::VbError(automation::errc::kFileNotFound,
                                  QStringLiteral("File not found: \"%1\"").arg(path));
    if (!isMidiFile(path))
        throw automation::VbError(
            automation::errc::kInvalidFileFormat,
            QStringLiteral("Cannot play the media file \"%1\": not a MIDI file.").arg(path));
    sys::refuseFileLargerThan(
        path, sys::kLargestMidiFileBytes, automation::errc::kInvalidFileFormat,
        QStringLiteral("Cannot play the media file \"%1\": the file is too large.").arg(path));
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    ensureSynth();
    // The programs the file chooses, and the default one (0) every channel
    // starts on; every program when the file cannot be scanned.
    MidiPrograms programs = ProgramsChosen(bytes).value_or(MidiPrograms().set());
    programs.set(0);
    ensurePrograms(programs);
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add(player_, path.toLocal8Bit().constData()) != FLUID_OK) {
        unload();
        throw automation::VbError(automation::errc::kInvalidFileFormat,
                                  QStringLiteral("Cannot play the media file \"%1\".").arg(path));
    }
    // Channels that sound before the file names their instrument play the
    // default one (piano, or the drum kit on channel 10); a file that cannot
    // be scanned gets it on every channel.
    const auto onDefault = ChannelsOnDefaultProgram(bytes);
    for (int channel = 0; channel < kMidiChannels; ++channel)
        if (!onDefault || onDefault->test(channel)) fluid_synth_program_change(synth_, channel, 0);
    // Repeats are counted here: FluidSynth's own looping waits seconds after
    // the last event before it starts again.
    fluid_player_set_loop(player_, 1);
    repeats_ = qMax(0, repeats);
    playsLeft_ = repeats_;
    seekPending_ = false;
}

void MidiSynth::start() {
    if (!player_) return;
    fluid_player_play(player_);
    endPoll_.start();
    if (!driver_) silentOutput_.start(synth_);
}

void MidiSynth::unload() {
    endPoll_.stop();
    silentOutput_.stop();
    if (!player_) return;
    releaseWhenIdle();
    delete_fluid_player(player_);
    player_ = nullptr;
    // Notes still sounding, the file's controller settings and the
    // instruments it chose go; the instruments' samples are freed with them.
    fluid_synth_all_sounds_off(synth_, -1);
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        for (const auto &[controller, value] : kChannelDefaults)
            fluid_synth_cc(synth_, channel, controller, value);
        fluid_synth_unset_program(synth_, channel);
    }
}

void MidiSynth::setRepeats(int repeats) {
    repeats_ = qMax(0, repeats);
    playsLeft_ = repeats_;
}

void MidiSynth::setVolume(int hundredthsDb) {
    volume_ = hundredthsDb;
    if (synth_) fluid_synth_set_gain(synth_, static_cast<float>(kFullVolumeGain * linearGain(hundredthsDb)));
}

void MidiSynth::checkEnd() {
    if (!player_) return;
    // The file ends with its last event, not when FluidSynth reports it done
    // (some seconds later).
    const int status = fluid_player_get_status(player_);
    const int total = fluid_player_get_total_ticks(player_);
    const int tick = fluid_player_get_current_tick(player_);
    if (seekPending_) {
        if (tick < total) seekPending_ = false;
        return;
    }
    const bool atEnd =
        status == FLUID_PLAYER_DONE || (status == FLUID_PLAYER_PLAYING && total > 0 && tick >= total);
    if (!atEnd) return;
    if (status == FLUID_PLAYER_PLAYING && (repeats_ == 0 || --playsLeft_ > 0)) {
        fluid_player_seek(player_, 0);
        seekPending_ = true;
        return;
    }
    endPoll_.stop();
    silentOutput_.stop();
    fluid_player_stop(player_);
    releaseWhenIdle();
    forms::guardHandler("MIDI end of file", [this] { emit endReached(); });
}

} // namespace media
