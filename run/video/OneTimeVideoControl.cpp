/*
 * Passes the one-time video's calls straight on to a media-layer player widget created in the
 * given container, and pairs that widget with one script object built from it.
 */
#include "video/OneTimeVideoControl.h"

#include "media/VideoPlayer.h"
#include "media/VideoPlayerObject.h"

namespace {

class MediaVideoControl final : public OneTimeVideoControl {
public:
    explicit MediaVideoControl(QWidget *container)
        : player_(new media::VideoPlayer(container)),
          object_(automation::makeRef<media::VideoPlayerObject>(player_)) {
        player_->setObjectName(QStringLiteral("OneTimeVideoPlayer"));
    }

    QWidget *widget() override { return player_; }
    // Hands out the object made in the constructor, so repeated requests reach the same player.
    automation::ObjectRef object() override { return object_; }
    void setAutoStart(bool on) override { player_->setAutoStart(on); }
    void setAutoRewind(bool on) override { player_->setAutoRewind(on); }
    void setClickToPlay(bool on) override { player_->setClickToPlay(on); }
    void setEnableContextMenu(bool on) override { player_->setEnableContextMenu(on); }
    void setFileName(const QString &path) override { player_->setFileName(path); }
    int imageSourceWidth() const override { return player_->imageSourceWidth(); }
    int imageSourceHeight() const override { return player_->imageSourceHeight(); }
    void setCurrentPosition(double seconds) override { player_->setCurrentPosition(seconds); }
    int playState() const override { return player_->playState(); }
    void play() override { player_->play(); }
    void stop() override { player_->stop(); }

private:
    // Must stay declared before `object_`, whose initializer reads it. Destroying this control
    // does not delete the widget: OneTimeVideo::CreatePlayer calls deleteLater on the old one
    // before it replaces the control.
    media::VideoPlayer *player_;
    automation::Ref<media::VideoPlayerObject> object_;
};

} // namespace

std::unique_ptr<OneTimeVideoControl> NewOneTimeVideoPlayer(QWidget *container) {
    return std::make_unique<MediaVideoControl>(container);
}
