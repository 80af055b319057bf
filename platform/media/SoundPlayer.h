#pragma once

#include "media/SoundPlayerInterface.h"

#include <QObject>

#include <memory>

namespace media {

class MpvHandle;
class MidiSynth;

// A sound player: WAV, MP3, OGG and whatever else libmpv reads on one mpv
// handle without video; MIDI files on a FluidSynth synthesizer of its own
// with the General MIDI soundfont. Several players play at once.
class SoundPlayer : public QObject, public SoundPlayerInterface {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    QString fileName() const override;
    void setFileName(const QString &path) override;
    int playCount() const override;
    void setPlayCount(int count) override;
    int volume() const override;
    void setVolume(int hundredthsDb) override;
    int playState() const override;
    void play() override;
    void stop() override;
    bool enableContextMenu() const override;
    void setEnableContextMenu(bool on) override;

signals:
    void playStateChanged(int state);

private:
    void open(const QString &path);
    void silence();
    void startSoon();
    void setState(int state);

    QString fileName_;
    int playCount_ = 1;
    int volume_ = 0;
    int state_ = 0;
    bool contextMenu_ = true;
    bool midiActive_ = false;
    // Bumped whenever what plays changes, so a start queued for an older file
    // does not fire.
    quint64 generation_ = 0;
    std::unique_ptr<MpvHandle> mpv_;
    std::unique_ptr<MidiSynth> midi_;
};

} // namespace media
