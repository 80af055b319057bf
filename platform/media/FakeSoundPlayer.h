#pragma once

#include "media/SoundPlayerInterface.h"

#include <QStringList>

namespace media {

// A player that plays nothing and records every call, for tests of the parts
// that drive players. It behaves like the real one as far as state goes:
// setting a file name plays, Stop stops, finish() simulates the end.
class FakeSoundPlayer : public SoundPlayerInterface {
public:
    QString fileName() const override { return fileName_; }
    void setFileName(const QString &path) override;
    int playCount() const override { return playCount_; }
    void setPlayCount(int count) override;
    int volume() const override { return volume_; }
    void setVolume(int hundredthsDb) override;
    int playState() const override { return state_; }
    void play() override;
    void stop() override;
    bool enableContextMenu() const override { return contextMenu_; }
    void setEnableContextMenu(bool on) override;

    // Calls in order, e.g. "FileName=c:/a.wav", "PlayCount=0", "Volume=-800",
    // "Play", "Stop", "EnableContextMenu=False".
    const QStringList &calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The file played to its end.
    void finish() { state_ = 0; }
    // Makes the next PlayCount sets be refused, as a player that cannot loop.
    void setRefusePlayCount(bool refuse) { refusePlayCount_ = refuse; }
    // Makes the next file names fail with this runtime error, described as
    // the real player describes a file it cannot play; 0 accepts them again.
    void setRefuseFiles(int errorNumber) { refuseFiles_ = errorNumber; }

private:
    QString fileName_;
    int playCount_ = 1;
    int volume_ = 0;
    int state_ = 0;
    bool contextMenu_ = true;
    bool refusePlayCount_ = false;
    int refuseFiles_ = 0;
    QStringList calls_;
};

} // namespace media
