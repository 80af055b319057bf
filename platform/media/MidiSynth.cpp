#include "media/MidiSynth.h"

#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "media/NullOutputs.h"
#include "media/VolumeScale.h"

#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

namespace media {
namespace {

constexpr int SampleRate = 44100;
// FluidSynth's gain at full volume; its own default (0.2) is much quieter
// than the sampled sounds that play beside the music.
constexpr double FullVolumeGain = 0.5;

const char *const SoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

QString findSoundFont() {
    const QString chosen = qEnvironmentVariable("PLAYER_MIDI_SOUNDFONT");
    if (!chosen.isEmpty()) return chosen;
    for (const char *path : SoundFonts)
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
    m_endPoll.setInterval(20);
    connect(&m_endPoll, &QTimer::timeout, this, &MidiSynth::checkEnd);
    m_renderTimer.setInterval(20);
    connect(&m_renderTimer, &QTimer::timeout, this, &MidiSynth::renderSilently);
}

MidiSynth::~MidiSynth() {
    unload();
    // The driver pulls from the synthesizer on its own thread: it goes first.
    if (m_driver) delete_fluid_audio_driver(m_driver);
    if (m_synth) delete_fluid_synth(m_synth);
    if (m_settings) delete_fluid_settings(m_settings);
}

bool MidiSynth::isMidiFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(4) == "MThd";
}

void MidiSynth::ensureSynth() {
    if (m_synth) return;
    quietFluidLogging();
    const QString soundFont = findSoundFont();
    if (soundFont.isEmpty())
        throw automation::VbError(
            automation::errc::FileNotFound,
            QStringLiteral("No General MIDI soundfont found (package fluid-soundfont-gm)."));

    m_settings = new_fluid_settings();
    // Samples are read when an instrument is first used, so eight
    // synthesizers do not each hold the whole soundfont.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(m_settings, "synth.sample-rate", SampleRate);
    // The file advances with the rendered sound, through the driver or the
    // silent rendering alike.
    fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth || fluid_synth_sfload(m_synth, soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        throw automation::VbError(
            automation::errc::CannotCreateObject,
            QStringLiteral("The MIDI synthesizer could not load \"%1\".").arg(soundFont));
    setVolume(m_volume);
    if (nullOutputs()) return;
    // PulseAudio first: desktops run it or PipeWire's stand-in for it.
    // (JACK is left out: trying it may start a JACK server.)
    for (const char *driver : {"pulseaudio", "alsa", "sdl2"}) {
        fluid_settings_setstr(m_settings, "audio.driver", driver);
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver) break;
    }
}

void MidiSynth::load(const QString &path, int repeats) {
    unload();
    if (!QFileInfo(path).isFile())
        throw automation::VbError(automation::errc::FileNotFound,
                                  QStringLiteral("File not found: \"%1\"").arg(path));
    if (!isMidiFile(path))
        throw automation::VbError(
            automation::errc::InvalidFileFormat,
            QStringLiteral("Cannot play the media file \"%1\": not a MIDI file.").arg(path));
    ensureSynth();
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add(m_player, path.toLocal8Bit().constData()) != FLUID_OK) {
        unload();
        throw automation::VbError(automation::errc::InvalidFileFormat,
                                  QStringLiteral("Cannot play the media file \"%1\".").arg(path));
    }
    // Repeats are counted here: FluidSynth's own looping waits seconds after
    // the last event before it starts again.
    fluid_player_set_loop(m_player, 1);
    m_repeats = qMax(0, repeats);
    m_playsLeft = m_repeats;
    m_seekPending = false;
}

void MidiSynth::start() {
    if (!m_player) return;
    fluid_player_play(m_player);
    m_endPoll.start();
    if (!m_driver) {
        m_renderClock.start();
        m_renderedFrames = 0;
        m_renderTimer.start();
    }
}

void MidiSynth::unload() {
    m_endPoll.stop();
    m_renderTimer.stop();
    if (!m_player) return;
    delete_fluid_player(m_player);
    m_player = nullptr;
    // Notes still sounding and the instruments chosen by the file go.
    fluid_synth_all_sounds_off(m_synth, -1);
    fluid_synth_system_reset(m_synth);
}

void MidiSynth::setRepeats(int repeats) {
    m_repeats = qMax(0, repeats);
    m_playsLeft = m_repeats;
}

void MidiSynth::setVolume(int hundredthsDb) {
    m_volume = hundredthsDb;
    if (m_synth) fluid_synth_set_gain(m_synth, static_cast<float>(FullVolumeGain * linearGain(hundredthsDb)));
}

void MidiSynth::renderSilently() {
    const qint64 due = m_renderClock.elapsed() * SampleRate / 1000;
    // After a long stall (a modal box, a suspended machine) catch up at most
    // one second, as a sound card would have skipped.
    qint64 frames = qMin<qint64>(due - m_renderedFrames, SampleRate);
    m_renderedFrames = due;
    constexpr int Block = 1024;
    m_scratch.resize(2 * Block);
    while (frames > 0) {
        const int n = static_cast<int>(qMin<qint64>(frames, Block));
        fluid_synth_write_float(m_synth, n, m_scratch.data(), 0, 2, m_scratch.data(), 1, 2);
        frames -= n;
    }
}

void MidiSynth::checkEnd() {
    if (!m_player) return;
    // The file ends with its last event, not when FluidSynth reports it done
    // (some seconds later).
    const int status = fluid_player_get_status(m_player);
    const int total = fluid_player_get_total_ticks(m_player);
    const int tick = fluid_player_get_current_tick(m_player);
    if (m_seekPending) {
        if (tick < total) m_seekPending = false;
        return;
    }
    const bool atEnd =
        status == FLUID_PLAYER_DONE || (status == FLUID_PLAYER_PLAYING && total > 0 && tick >= total);
    if (!atEnd) return;
    if (status == FLUID_PLAYER_PLAYING && (m_repeats == 0 || --m_playsLeft > 0)) {
        fluid_player_seek(m_player, 0);
        m_seekPending = true;
        return;
    }
    m_endPoll.stop();
    m_renderTimer.stop();
    fluid_player_stop(m_player);
    forms::guardHandler("MIDI end of file", [this] { emit endReached(); });
}

} // namespace media
