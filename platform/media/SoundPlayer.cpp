#include "media/SoundPlayer.h"

#include "media/MediaFile.h"
#include "media/MidiSynth.h"
#include "media/MpvHandle.h"
#include "media/PlayState.h"
#include "media/VolumeScale.h"

#include <QTimer>

namespace media {

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::fileName() const {
    return m_fileName;
}

void SoundPlayer::setFileName(const QString &path) {
    silence();
    m_fileName = path;
    if (path.isEmpty()) {
        setState(Stopped);
        return;
    }
    try {
        open(confinedMediaFile(path));
    } catch (...) {
        setState(Stopped);
        throw;
    }
    setState(Playing);
    startSoon();
}

int SoundPlayer::playCount() const {
    return m_playCount;
}

void SoundPlayer::setPlayCount(int count) {
    // A negative count is refused; the read-back shows the old value.
    if (count < 0) return;
    m_playCount = count;
    // A file that already plays takes the new count from its current play on.
    if (m_state != Playing) return;
    if (m_midiActive)
        m_midi->setRepeats(count);
    else
        m_mpv->setRepeats(count);
}

int SoundPlayer::volume() const {
    return m_volume;
}

void SoundPlayer::setVolume(int hundredthsDb) {
    m_volume = clampVolume(hundredthsDb);
    if (m_mpv) m_mpv->setDouble("volume", mpvVolume(m_volume));
    if (m_midi) m_midi->setVolume(m_volume);
}

int SoundPlayer::playState() const {
    return m_state;
}

void SoundPlayer::play() {
    if (m_state == Playing || m_fileName.isEmpty()) return;
    silence();
    try {
        open(m_fileName);
    } catch (...) {
        setState(Stopped);
        throw;
    }
    setState(Playing);
    startSoon();
}

void SoundPlayer::stop() {
    silence();
    setState(Stopped);
}

bool SoundPlayer::enableContextMenu() const {
    return m_contextMenu;
}

void SoundPlayer::setEnableContextMenu(bool on) {
    m_contextMenu = on;
}

void SoundPlayer::open(const QString &path) {
    m_midiActive = MidiSynth::isMidiFile(path);
    if (m_midiActive) {
        if (!m_midi) {
            m_midi = std::make_unique<MidiSynth>();
            connect(m_midi.get(), &MidiSynth::endReached, this, [this] { setState(Stopped); });
        }
        m_midi->setVolume(m_volume);
        m_midi->load(path, m_playCount);
    } else {
        if (!m_mpv) {
            m_mpv = std::make_unique<MpvHandle>(MpvHandle::Purpose::Sound);
            connect(m_mpv.get(), &MpvHandle::endReached, this, [this] { setState(Stopped); });
        }
        m_mpv->setDouble("volume", mpvVolume(m_volume));
        m_mpv->setFlag("mute", true);
        m_mpv->load(path, m_playCount);
    }
}

void SoundPlayer::silence() {
    ++m_generation;
    if (m_mpv) m_mpv->unload();
    if (m_midi) m_midi->unload();
}

void SoundPlayer::startSoon() {
    // The file is open (a sampled sound runs muted). It is heard from the
    // next turn of the event loop, so a volume set right after the file name
    // applies before the first sound. (Pausing instead would upset the timing
    // of mpv's null output.)
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation || m_state != Playing) return;
        if (m_midiActive)
            m_midi->start();
        else
            m_mpv->setFlag("mute", false);
    });
}

void SoundPlayer::setState(int state) {
    if (state == m_state) return;
    m_state = state;
    emit playStateChanged(state);
}

} // namespace media
