// The one-time video: placed and started over the game area, waited for by
// the frame or action that started it, stopped when it ends or is skipped.
#include "video/OneTimeVideo.h"

#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/WaitSeconds.h"
#include "core/FrameFile.h"
#include "core/GameWindowState.h"
#include "core/MenuDisplay.h"
#include "core/PlayablePath.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/ShowPointer.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "media/PlayState.h"
#include "media/VideoPlayer.h"
#include "pointer/DefaultPointer.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "video/OneTimeVideoControl.h"

#include <QColor>

#include <optional>

namespace {

// Clicks on a hotspot are ignored this long before the video starts, so the
// click that started it does not skip it.
constexpr double kStartPauseSeconds = 0.3;

// Only a window message ends the wait for a video (its end, a click, a key,
// a reset), so the wait sleeps until one arrives, leaving the processor to
// the decoder; it looks again at least this often all the same.
constexpr int kWaitLookIntervalMs = 50;

// The game's VideoStarting is True for as long as this lives.
class StartingScope {
public:
    explicit StartingScope(GameState &state) : state_(state) { state_.VideoStarting = true; }
    ~StartingScope() { state_.VideoStarting = false; }
    StartingScope(const StartingScope &) = delete;
    StartingScope &operator=(const StartingScope &) = delete;

private:
    GameState &state_;
};

} // namespace

OneTimeVideo::OneTimeVideo(QWidget &window, forms::PictureBox &gameArea, GameWindowState &windowState,
                           MenuDisplay &menus)
    : window_(window), gameArea_(gameArea), windowState_(windowState), menus_(menus) {
    fmeVideoContainer = new forms::PictureBox(&gameArea);
    fmeVideoContainer->setObjectName(QStringLiteral("fmeVideoContainer"));
    fmeVideoContainer->setBorderStyle(0);
    fmeVideoContainer->setBackColor(Qt::black);
    fmeVideoContainer->hide();
}

OneTimeVideo::~OneTimeVideo() = default;

void OneTimeVideo::CreatePlayer(std::unique_ptr<OneTimeVideoControl> control) {
    if (player_ && player_->widget()) player_->widget()->deleteLater();
    player_ = std::move(control);
    player_->setEnableContextMenu(false);
}

void OneTimeVideo::Step(const std::function<void()> &step) {
    try {
        step();
    } catch (const std::exception &error) {
        failed_ = true;
        lastFailure_ = ErrorDescription(error);
    }
}

void OneTimeVideo::PlayMovieWithStop(const QString &FileName, bool bStretched, int32_t lLeft, int32_t lTop,
                                     int32_t lWidth, int32_t lheight) {
    failed_ = false;
    lastFailure_.clear();
    const auto control = [this]() -> OneTimeVideoControl & {
        if (!player_) throw automation::VbError(automation::errc::kObjectRequired);
        return *player_;
    };
    const int t = forms::TwipsPerPixel();
    // The file is looked up once: a missing file is warned about once.
    QString path;
    Step([&] { window_.show(); });
    Step([&] {
        control().setAutoStart(false);
        control().setAutoRewind(false);
        control().setClickToPlay(!ProjectInformation.VideosNotSkippable);
    });
    Step([&] {
        path = PlayablePath(ResolveMediaFile(ProjectFolders.FramesFolder + FileName));
        control().setFileName(path);
    });
    Step([&] {
        if (bStretched) return;
        // A size that cannot be read keeps the one given.
        if (const int width = control().imageSourceWidth(); width > 0) lWidth = width;
        if (const int height = control().imageSourceHeight(); height > 0) lheight = height;
    });
    Step([&] { forms::placeTwips(fmeVideoContainer, lLeft * t, lTop * t, lWidth * t, lheight * t); });
    Step([&] {
        QWidget *picture = control().widget();
        picture->move(0, 0);
        forms::resizeTwips(picture, lWidth * t, lheight * t);
    });
    Step([&] {
        forms::bringToFront(&gameArea_);
        gameArea_.repaint();
    });
    Step([&] {
        control().setFileName(path);
        control().setCurrentPosition(0);
    });
    Step([&] {
        StartingScope starting(windowState_);
        WaitSeconds(windowState_, kStartPauseSeconds, false);
    });
    Step([&] { control().play(); });
    Step([&] {
        fmeVideoContainer->show();
        forms::bringToFront(fmeVideoContainer);
        forms::processPendingEvents();
    });
    windowState_.StopMovie = false;
    if (failed_)
        ShowErrorBox(QStringLiteral(" Error while attempting to play the following video file: \"") +
                     FileName + QStringLiteral("\". ") + lastFailure_);
}

void OneTimeVideo::StopOneTimeVideoPlayer() {
    fmeVideoContainer->hide();
    if (player_) player_->stop();
}

void OneTimeVideo::IfVideoIsPausedThenResumeIt() {
    if (player_ && player_->playState() == media::Paused) player_->play();
}

automation::ObjectRef OneTimeVideo::GetOneTimeVideoPlayerRef() {
    if (!player_) throw automation::VbError(automation::errc::kObjectRequired);
    return player_->object();
}

bool OneTimeVideo::IsOneTimeVideoPlaying() const {
    return player_ && player_->playState() == media::Playing;
}

void OneTimeVideo::WaitWhilePlaying(const std::function<bool()> &stopped) {
    // Without a video the pointer is left alone, so that the hourglass of a
    // game being loaded stays while its frame opens.
    if (!IsOneTimeVideoPlaying()) return;
    std::optional<forms::HiddenPointerScope> hidden;
    if (ProjectInformation.HideCursorDuringVideos)
        hidden.emplace();
    else
        SetScreenPointerArrow();
    try {
        while (IsOneTimeVideoPlaying() && !windowState_.StopMovie && !stopped()) {
            forms::waitForPendingEvents(kWaitLookIntervalMs);
            menus_.HideMenus();
            forms::processPendingEvents();
        }
    } catch (...) {
        if (!ProjectInformation.HideCursorDuringVideos) SetScreenPointerDefault();
        throw;
    }
    if (!ProjectInformation.HideCursorDuringVideos) SetScreenPointerDefault();
}

void OneTimeVideo::KeepInFront() {
    if (fmeVideoContainer->isVisible()) forms::bringToFront(fmeVideoContainer);
}

FrameVideoTime FrameVideoTimeOf(const FrameFileValues &frame, bool bWithTransition) {
    if (frame.Video.isEmpty()) return FrameVideoTime::None;
    return frame.VideoFirst && !bWithTransition ? FrameVideoTime::First : FrameVideoTime::Later;
}

void OneTimeVideo::StartFrameVideo(const FrameFileValues &frame) {
    menus_.HideMenus();
    windowState_.StopMovie = false;
    if (frame.VideoOwnSizeAt)
        PlayMovieWithStop(frame.Video, false, frame.VideoLeft, frame.VideoTop, 0, 0);
    else if (frame.VideoOwnSizeTopLeft)
        PlayMovieWithStop(frame.Video, false, 0, 0, 0, 0);
    else
        PlayMovieWithStop(frame.Video, true, frame.VideoLeft, frame.VideoTop, frame.VideoWidth,
                          frame.VideoHeight);
}

void OneTimeVideo::WaitForFrameVideo() {
    WaitWhilePlaying([this] { return windowState_.EverythingStopped; });
    StopOneTimeVideoPlayer();
    windowState_.StopMovie = false;
}

void PlayVideoObject(media::VideoPlayer &video) {
    try {
        video.play();
    } catch (const std::exception &error) {
        forms::MsgBox(UiStrings[UiText::kErrorOccurred] + QLatin1Char(' ') +
                          UiStrings[UiText::kErrorDescription] +
                          QStringLiteral("\r\n\r\nUnable to play video file. ") + ErrorDescription(error),
                      forms::vbCritical, UiStrings[UiText::kErrorTitle]);
    }
}
