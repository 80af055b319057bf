#include "media/FakeSoundPlayer.h"

#include "automation/VbError.h"
#include "media/PlayState.h"
#include "media/VolumeScale.h"

namespace media {

void FakeSoundPlayer::setFileName(const QString &path) {
    calls_ << QStringLiteral("FileName=") + path;
    if (refuseFiles_ != 0 && !path.isEmpty()) {
        fileName_.clear();
        state_ = Stopped;
        throw automation::VbError(refuseFiles_,
                                  QStringLiteral("Cannot play the media file \"%1\".").arg(path));
    }
    fileName_ = path;
    state_ = path.isEmpty() ? Stopped : Playing;
}

void FakeSoundPlayer::setPlayCount(int count) {
    calls_ << QStringLiteral("PlayCount=%1").arg(count);
    if (!refusePlayCount_ && count >= 0) playCount_ = count;
}

void FakeSoundPlayer::setVolume(int hundredthsDb) {
    calls_ << QStringLiteral("Volume=%1").arg(hundredthsDb);
    volume_ = clampVolume(hundredthsDb);
}

void FakeSoundPlayer::play() {
    calls_ << QStringLiteral("Play");
    if (!fileName_.isEmpty()) state_ = Playing;
}

void FakeSoundPlayer::stop() {
    calls_ << QStringLiteral("Stop");
    state_ = Stopped;
}

void FakeSoundPlayer::setEnableContextMenu(bool on) {
    calls_ << (on ? QStringLiteral("EnableContextMenu=True") : QStringLiteral("EnableContextMenu=False"));
    contextMenu_ = on;
}

} // namespace media
