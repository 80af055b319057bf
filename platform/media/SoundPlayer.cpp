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
    return fileName_;
}

void SoundPlayer::setFileName(const QString &path) {
    silence();
    fileName_ = path;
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
    return playCount_;
}

void SoundPlayer::setPlayCount(int count) {
    // A negative count is refused; the read-back shows the old value.
    if (count < 0) return;
    playCount_ = count;
    // A file that already plays takes the new count from its current play on.
    if (state_ != Playing) return;
    if (midiActive_)
        midi_->setRepeats(count);
    else
        mpv_->setRepeats(count);
}

int SoundPlayer::volume() const {
    return volume_;
}

void SoundPlayer::setVolume(int hundredthsDb) {
    volume_ = clampVolume(hundredthsDb);
    if (mpv_) mpv_->setDouble("volume", mpvVolume(volume_));
    if (midi_) midi_->setVolume(volume_);
}

int SoundPlayer::playState() const {
    return state_;
}

void SoundPlayer::play() {
    if (state_ == Playing || fileName_.isEmpty()) return;
    silence();
    try {
        open(fileName_);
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
    return contextMenu_;
}

void SoundPlayer::setEnableContextMenu(bool on) {
    contextMenu_ = on;
}

void SoundPlayer::open(const QString &path) {
    midiActive_ = MidiSynth::isMidiFile(path);
    if (midiActive_) {
        if (!midi_) {
            midi_ = std::make_unique<MidiSynth>();
            connect(midi_.get(), &MidiSynth::endReached, this, [this] { setState(Stopped); });
        }
        midi_->setVolume(volume_);
        midi_->load(path, playCount_);
    } else {
        if (!mpv_) {
            mpv_ = std::make_unique<MpvHandle>(MpvHandle::Purpose::Sound);
            connect(mpv_.get(), &MpvHandle::endReached, this, [this] { setState(Stopped); });
        }
        mpv_->setDouble("volume", mpvVolume(volume_));
        mpv_->setFlag("mute", true);
        mpv_->load(path, playCount_);
    }
}

void SoundPlayer::silence() {
    ++generation_;
    if (mpv_) mpv_->unload();
    if (midi_) midi_->unload();
}

void SoundPlayer::startSoon() {
    // The file is open (a sampled sound runs muted). It is heard from the
    // next turn of the event loop, so a volume set right after the file name
    // applies before the first sound. (Pausing instead would upset the timing
    // of mpv's null output.)
    const quint64 generation = generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != generation_ || state_ != Playing) return;
        if (midiActive_)
            midi_->start();
        else
            mpv_->setFlag("mute", false);
    });
}

void SoundPlayer::setState(int state) {
    if (state == state_) return;
    state_ = state;
    emit playStateChanged(state);
}

} // namespace media
