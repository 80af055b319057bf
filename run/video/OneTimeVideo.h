#pragma once

#include "automation/Object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class OneTimeVideoControl;
class MenuDisplay;
struct FrameFileValues;
struct GameWindowState;
class QWidget;
namespace forms {
class PictureBox;
}
namespace media {
class VideoPlayer;
}

// When a frame plays its video: before its background is painted, after it is
// built, or not at all. A frame opened with a transition plays it after.
enum class FrameVideoTime { None, First, Later };
FrameVideoTime FrameVideoTimeOf(const FrameFileValues &frame, bool bWithTransition);

// The video a frame or an action plays once over the game area: its black
// container `fmeVideoContainer`, the video control inside it, the start that
// places and plays a video, the wait of the callers until it ends or is
// skipped, and the stop.
class OneTimeVideo {
public:
    // Builds the hidden container inside the game area. A video start shows
    // the window; the menus stay hidden while a video plays; the window's
    // StopMovie ends the waits.
    OneTimeVideo(QWidget &window, forms::PictureBox &gameArea, GameWindowState &windowState,
                 MenuDisplay &menus);
    ~OneTimeVideo();

    // Puts the video control into the container (the window's load; tests
    // give a recording control).
    void CreatePlayer(std::unique_ptr<OneTimeVideoControl> control);
    OneTimeVideoControl *player() const { return player_.get(); }

    // Starts `FileName` (in Frames\) and returns once it plays. Stretched: into
    // the rectangle given in pixels of the game area; otherwise at the video's
    // own size at (lLeft, lTop). Every step runs even when one before it
    // failed; the last failure is shown in one box at the end.
    void PlayMovieWithStop(const QString &FileName, bool bStretched, int32_t lLeft, int32_t lTop,
                           int32_t lWidth, int32_t lheight);
    // Hides the container and stops the player.
    void StopOneTimeVideoPlayer();
    void IfVideoIsPausedThenResumeIt();
    automation::ObjectRef GetOneTimeVideoPlayerRef();
    bool IsOneTimeVideoPlaying() const;

    // The callers' wait: while the video plays and no stop was asked for (nor
    // `stopped` answers True), pending window messages run; the pointer is
    // hidden meanwhile when the project asks, otherwise the screen shows the
    // video pointer. The pointer comes back however the wait ends.
    void WaitWhilePlaying(const std::function<bool()> &stopped);

    // A playing video's container goes back in front of the game area's
    // elements built after it started.
    void KeepInFront();

    // The frame's video, placed as its frame file says, with the menus hidden
    // and any earlier stop request forgotten.
    void StartFrameVideo(const FrameFileValues &frame);
    // The frame opening's wait for that video (whether or not one started),
    // then the stop.
    void WaitForFrameVideo();

    forms::PictureBox *fmeVideoContainer = nullptr;

private:
    // One step of the start; a failure is remembered and the start goes on.
    void Step(const std::function<void()> &step);

    QWidget &window_;
    forms::PictureBox &gameArea_;
    GameWindowState &windowState_;
    MenuDisplay &menus_;
    std::unique_ptr<OneTimeVideoControl> player_;
    QString lastFailure_;
    bool failed_ = false;
};

// Plays the looping video of a hotspot; a failure is shown in a box.
void PlayVideoObject(media::VideoPlayer &video);
