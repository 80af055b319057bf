#include "media/FakeSoundPlayer.h"

#include "automation/VbError.h"
#include "media/PlayState.h"
#include "media/VolumeScale.h"

namespace media {

void FakeSoundPlayer::setFileName(const QString &path) {
    m_calls << QStringLiteral("FileName=") + path;
    if (m_refuseFiles != 0 && !path.isEmpty()) {
        m_fileName.clear();
        m_state = Stopped;
        throw automation::VbError(m_refuseFiles,
                                  QStringLiteral("Cannot play the media file \"%1\".").arg(path));
    }
    m_fileName = path;
    m_state = path.isEmpty() ? Stopped : Playing;
}

void FakeSoundPlayer::setPlayCount(int count) {
    m_calls << QStringLiteral("PlayCount=%1").arg(count);
    if (!m_refusePlayCount && count >= 0) m_playCount = count;
}

void FakeSoundPlayer::setVolume(int hundredthsDb) {
    m_calls << QStringLiteral("Volume=%1").arg(hundredthsDb);
    m_volume = clampVolume(hundredthsDb);
}

void FakeSoundPlayer::play() {
    m_calls << QStringLiteral("Play");
    if (!m_fileName.isEmpty()) m_state = Playing;
}

void FakeSoundPlayer::stop() {
    m_calls << QStringLiteral("Stop");
    m_state = Stopped;
}

void FakeSoundPlayer::setEnableContextMenu(bool on) {
    m_calls << (on ? QStringLiteral("EnableContextMenu=True") : QStringLiteral("EnableContextMenu=False"));
    m_contextMenu = on;
}

} // namespace media
