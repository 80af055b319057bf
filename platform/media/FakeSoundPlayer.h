#pragma once

#include "media/SoundPlayerInterface.h"

#include <QStringList>

namespace media {

// A player that plays nothing and records every call, for tests of the parts
// that drive players. It behaves like the real one as far as state goes:
// setting a file name plays, Stop stops, finish() simulates the end.
class FakeSoundPlayer : public SoundPlayerInterface {
public:
    QString fileName() const override { return m_fileName; }
    void setFileName(const QString &path) override;
    int playCount() const override { return m_playCount; }
    void setPlayCount(int count) override;
    int volume() const override { return m_volume; }
    void setVolume(int hundredthsDb) override;
    int playState() const override { return m_state; }
    void play() override;
    void stop() override;
    bool enableContextMenu() const override { return m_contextMenu; }
    void setEnableContextMenu(bool on) override;

    // Calls in order, e.g. "FileName=c:/a.wav", "PlayCount=0", "Volume=-800",
    // "Play", "Stop", "EnableContextMenu=False".
    const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The file played to its end.
    void finish() { m_state = 0; }
    // Makes the next PlayCount sets be refused, as a player that cannot loop.
    void setRefusePlayCount(bool refuse) { m_refusePlayCount = refuse; }
    // Makes the next file names fail with this runtime error, described as
    // the real player describes a file it cannot play; 0 accepts them again.
    void setRefuseFiles(int errorNumber) { m_refuseFiles = errorNumber; }

private:
    QString m_fileName;
    int m_playCount = 1;
    int m_volume = 0;
    int m_state = 0;
    bool m_contextMenu = true;
    bool m_refusePlayCount = false;
    int m_refuseFiles = 0;
    QStringList m_calls;
};

} // namespace media
