// Opening a frame: the one way a frame is put on screen.
#include "engine/Game.h"

#include "automation/VbError.h"
#include "engine/ChannelPlayers.h"
#include "engine/FrameFile.h"
#include "engine/GameGlobals.h"
#include "automation/Variant.h"
#include "common/LeadingNumber.h"
#include "engine/LoadPicture.h"
#include "engine/PlayablePath.h"
#include "engine/SoundChannels.h"
#include "forms/Colors.h"
#include "forms/ControlArray.h"
#include "forms/PictureBox.h"
#include "forms/Twips.h"
#include "forms/Timer.h"
#include "media/SoundPlayerInterface.h"
#include "media/VideoPlayer.h"
#include "common/ErrorBox.h"
#include "project/FrameDescriptions.h"
#include "common/GlobalFlags.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "system/PathResolver.h"
#include "vbscript/ScriptControl.h"

namespace {

// Thrown out of a build step when EverythingStopped was found set: the frame
// opening ends quietly, leaving the frame half built.
struct BuildStopped {};

void StopCheck() {
    if (EverythingStopped) throw BuildStopped{};
}

QString BrokenLinkSentence(const QString &name) {
    return QStringLiteral(" A program link is broken. The frame named \"") + name +
           QStringLiteral("\" could not be found. Verify that the 'Initial Frame' exists and "
                          "that the 'Go to another frame' option in the Hotspot Properties is "
                          "linked to an existing frame.");
}

QString FrameFailureSentence(const QString &name, const QString &description) {
    return QStringLiteral(" Unable to load the frame called '") + name +
           QStringLiteral("'. Verify that the 'Initial Frame' exists and that the 'Go to another "
                          "frame' option in the Hotspot Properties is linked to an existing "
                          "frame. ") +
           description;
}

} // namespace

void Game::OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                     double dTransitionDuration) {
    GameHandlerScope running(*this);
    // The transition's second half comes with the transitions.
    Q_UNUSED(bWithTransition);
    Q_UNUSED(iTransNumber);
    Q_UNUSED(dTransitionDuration);

    // 1, 2: the name must name a frame file; nothing of the frame on screen
    // changes otherwise.
    if (CurrentFrame.isEmpty()) {
        ShowErrorBox(QStringLiteral(" A program link is broken."));
        return;
    }
    if (!sys::fileExists(ProjectFolders.FramesFolder + CurrentFrame + QStringLiteral(".fme"))) {
        ShowErrorBox(BrokenLinkSentence(CurrentFrame));
        return;
    }

    try {
        // 3
        Timer1->setEnabled(false);
        Timer1->setInterval(0);
        // 4: discarding the previous frame's timed events comes with timed events.
        // 5 (forgetting the transition destination comes with transitions)
        FirstMergedHotspotIndex = 1;
        FirstMergedTextIndex = 1;
        // 6: from here on scripts and saves see the new frame as the current one.
        ResetCurrentFrameInfo();
        LoadFrameInfo(CurrentFrame);
        // 7
        StopCheck();
        // 8
        if (ControlReferencesMode == 0) DecideControlReferencesMode();
        // 9
        FramesHistoryAdd(CurrentFrame);
        // 10
        StopCheck();
        const FrameFileValues frame =
            ReadFrameFile(ProjectFolders.FramesFolder + CurrentFrameName + QStringLiteral(".fme"));
        // 11: stopping the previous frame's rippling water comes with that effect.
        // 12: the video played before the frame is built comes with one-time video.
        // 13: stopping every WAV or MP3 comes with the sound channels.
        // 14
        StopCheck();
        if (frame.EntrySound.isEmpty() && frame.StopEffectWithoutEntrySound)
            GetMediaPlayerControlRef(SoundChannels[7].iPlayer)->stop();
        // 15
        StopCheck();
        if (frame.StopMusic) GetMediaPlayerControlRef(SoundChannels[6].iPlayer)->stop();
        // 16
        PlayFrameMusic(frame);
        // 17
        StopCheck();
        ResetFrameTexts();
        StopCheck();
        ResetFrameAreas();
        // 18
        StopCheck();
        PaintBackground();
        // 19
        StopCheck();
        LoadTexts();
        CurrentFrameHotspotCount = CountFrameHotspots(CurrentFrameName);
        LoadAreas();
        // 20: the on-load script comes with the script host.
        // 21
        StopCheck();
        ShowOrNotShowAreas();
        // 22: keeping the inventory on top comes with the inventory.
        // 23: the older sound format comes with the sound channels.
        // 24
        StopCheck();
        PlayEntrySound(frame);
        // 25 to 30: the frame's video and its wait, the rippling water, the frame
        // sounds, the transition's second half and the dialogue come with their
        // features.
        // 31
        PlayVisibleLoopingVideos();
        // 32: restarting the rippling water comes with that effect.
        // 33
        StopCheck();
        StartFrameTimer(frame);
        // 34: starting the new frame's timed events comes with timed events.
    } catch (const BuildStopped &) {
    } catch (const std::exception &error) {
        if (!EverythingStopped) ShowErrorBox(FrameFailureSentence(CurrentFrame, ErrorDescription(error)));
    }
}

void Game::DecideControlReferencesMode() {
    auto exists = [this](const QString &name) {
        return DoesIntergerVariableExist(name) || DoesVariantVariableExist(name);
    };
    ControlReferencesMode = exists(QStringLiteral("reference_all_controls")) ? 2 : 1;
    if (exists(QStringLiteral("disable_script_timeout"))) {
        ScriptControl->setTimeout(-1);
        ScriptControl2->setTimeout(-1);
    }
}

void Game::PlayFrameMusic(const FrameFileValues &frame) {
    if (frame.Music.isEmpty()) return;
    const QString file = PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + frame.Music));
    // A music file that already plays goes on undisturbed across frames.
    if (!frame.StopMusic && IsFilePlaying(file)) return;
    media::SoundPlayerInterface *player = GetMediaPlayerControlRef(SoundChannels[6].iPlayer);
    player->stop();
    player->setFileName(file);
    player->setPlayCount(frame.MusicLoops ? 0 : 1);
    player->setVolume(ToPlayerVolume(7));
    player->play();
}

void Game::PlayEntrySound(const FrameFileValues &frame) {
    if (frame.EntrySound.isEmpty()) return;
    media::SoundPlayerInterface *player = GetMediaPlayerControlRef(SoundChannels[7].iPlayer);
    player->stop();
    player->setFileName(PlayablePath(ResolveMediaFile(ProjectFolders.FramesFolder + frame.EntrySound)));
    player->setPlayCount(1);
    player->setVolume(ToPlayerVolume(8));
    player->play();
}

void Game::PaintBackground() {
    switch (CurrentFrameBackgroundKind) {
        case 1:
            if (CurrentFrameTiled) {
                PictureBox->setPicture(QImage());
                const QImage tile =
                    LoadPicture(ResolveMediaFile(ProjectFolders.FramesFolder + CurrentFrameBackground));
                // The original counts the tiling in 16-bit twips: a count beyond
                // 32767 twips overflows and fails the frame.
                auto counted = [](qint64 twips) {
                    if (twips > INT16_MAX) throw automation::VbError(automation::errc::Overflow);
                    return static_cast<int>(twips);
                };
                const int stepX = counted(qint64(tile.width()) * forms::TwipsPerPixel());
                const int stepY = counted(qint64(tile.height()) * forms::TwipsPerPixel());
                if (stepX <= 0 || stepY <= 0)
                    throw automation::VbError(481, QStringLiteral("Invalid picture"));
                const int width = counted(PictureBox->ScaleWidth());
                const int height = counted(PictureBox->ScaleHeight());
                for (int x = 0; x <= width; x = counted(qint64(x) + stepX))
                    for (int y = 0; y <= height; y = counted(qint64(y) + stepY))
                        PictureBox->PaintPicture(tile, x, y);
            } else {
                PictureBox->setBackColor(Qt::black);
                PictureBox->Cls();
                PictureBox->setPicture(
                    LoadPicture(ResolveMediaFile(ProjectFolders.FramesFolder + CurrentFrameBackground)));
            }
            break;
        case 0: {
            PictureBox->setPicture(QImage());
            PictureBox->Cls();
            const QColor color =
                forms::colorFromNumber(static_cast<qint64>(LeadingNumber(CurrentFrameBackground)));
            if (PictureBox->BackColor() != color) PictureBox->setBackColor(color);
            break;
        }
        default: break;
    }
}

void Game::PlayVisibleLoopingVideos() {
    for (int index : LoopingVideoContainer->indices()) {
        if (index == 0 || LoopingVideoContainer->at(index).isHidden()) continue;
        if (index < static_cast<int>(LoopingVideos.size()) && LoopingVideos[index])
            LoopingVideos[index]->play();
    }
}

void Game::StartFrameTimer(const FrameFileValues &frame) {
    if (!frame.FrameTimerOn) return;
    try {
        Timer1Tag = frame.FrameTimerTarget;
        Timer1->setEnabled(true);
        const double milliseconds = automation::roundHalfEven(frame.FrameTimerDelay.toDouble() * 1000);
        if (milliseconds < INT32_MIN || milliseconds > INT32_MAX)
            throw automation::VbError(automation::errc::Overflow);
        Timer1->setInterval(static_cast<int>(milliseconds));
    } catch (const std::exception &) {
        ShowErrorBox(QStringLiteral(" Unable to load timer duration."));
    }
}
