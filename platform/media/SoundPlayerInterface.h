#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace media {

// What the game window asks of a sound player. The real player and the test
// fake both stand behind it; every failing member throws automation::VbError.
class SoundPlayerInterface {
public:
    virtual ~SoundPlayerInterface() = default;

    // Setting a path loads the file and starts it (automatic start is always
    // on); "" unloads. Reading returns the text last set.
    virtual QString fileName() const = 0;
    virtual void setFileName(const QString &path) = 0;

    // 0 = repeat without end, 1 = once, n = n times; a file that plays takes
    // a new count from its current play on. Negative counts are refused (the
    // old value stays, so a read-back shows the refusal).
    virtual int playCount() const = 0;
    virtual void setPlayCount(int count) = 0;

    // Hundredths of a decibel, -10000 to 0; effective at once.
    virtual int volume() const = 0;
    virtual void setVolume(int hundredthsDb) = 0;

    // 0 stopped, 1 paused, 2 playing (media::PlayState).
    virtual int playState() const = 0;

    // Play does not restart a file that plays; after Stop or the end it
    // starts the file again from the beginning.
    virtual void play() = 0;
    virtual void stop() = 0;

    virtual bool enableContextMenu() const = 0;
    virtual void setEnableContextMenu(bool on) = 0;
};

// How the game window gets its players; tests of later parts install a
// factory that hands out fakes. An empty factory restores the real player.
using SoundPlayerFactory = std::function<std::unique_ptr<SoundPlayerInterface>()>;
void setSoundPlayerFactory(SoundPlayerFactory factory);
std::unique_ptr<SoundPlayerInterface> createSoundPlayer();

} // namespace media
