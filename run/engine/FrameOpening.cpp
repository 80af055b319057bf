#include "engine/FrameOpening.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/LeadingNumber.h"
#include "core/ChannelPlayers.h"
#include "core/FrameFile.h"
#include "core/FrameNavigator.h"
#include "core/FrameTexts.h"
#include "core/GameVariables.h"
#include "core/LoadPicture.h"
#include "core/ScriptRequests.h"
#include "core/ScriptRunner.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "engine/FrameHotspots.h"
#include "engine/FrameTimer.h"
#include "forms/ChildrenShownTogether.h"
#include "forms/Colors.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "inventory/Inventory.h"
#include "plugins/GamePlugins.h"
#include "presentation/FrameTransitions.h"
#include "project/FrameDescriptions.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"
#include "timers/TimedEvents.h"
#include "video/OneTimeVideo.h"

namespace {

// Thrown out of a build step when EverythingStopped was found set: the frame
// opening ends quietly, leaving the frame half built.
struct BuildStopped {};

const QString kLineBreak = QStringLiteral("\r\n");

// Background kinds of a frame description.
constexpr int kColourBackground = 0;
constexpr int kPictureBackground = 1;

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

FrameOpening::FrameOpening(Subsystems subsystems) : subsystems_(std::move(subsystems)) {}

void FrameOpening::StopCheck() const {
    if (subsystems_.state.EverythingStopped) throw BuildStopped{};
}

void FrameOpening::OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                             double dTransitionDuration) {
    ++OpenedCount;
    OpenOrStop(CurrentFrame, {bWithTransition, iTransNumber, dTransitionDuration});
    // A transition whose first half ran ends here when the opening stopped
    // before its second half: no box is left over the game area.
    if (bWithTransition) subsystems_.transitions.AbortPreparedTransition();
}

void FrameOpening::OpenOrStop(const QString &CurrentFrame, const Transition &transition) {
    // A name that names no frame file leaves the frame on screen as it is.
    if (CurrentFrame.isEmpty()) {
        ShowErrorBox(QStringLiteral(" A program link is broken."));
        return;
    }
    if (!sys::fileExists(ProjectFolders.FramesFolder + CurrentFrame + QStringLiteral(".fme"))) {
        ShowErrorBox(BrokenLinkSentence(CurrentFrame));
        return;
    }
    bool previousAreasRemoved = false;
    try {
        BuildFrame(CurrentFrame, transition, previousAreasRemoved);
    } catch (const BuildStopped &) {
    } catch (const std::exception &error) {
        if (!subsystems_.state.EverythingStopped)
            ShowErrorBox(FrameFailureSentence(CurrentFrame, ErrorDescription(error)));
        // The failed frame is the current one now: a hotspot element of the
        // frame before it would run this frame's action records.
        if (!previousAreasRemoved) subsystems_.hotspots.ResetFrameAreas();
    }
}

void FrameOpening::BuildFrame(const QString &CurrentFrame, const Transition &transition,
                              bool &previousAreasRemoved) {
    MakeCurrent(CurrentFrame);
    StopCheck();
    if (ControlReferencesMode == ControlReferences::Undecided) DecideControlReferencesMode();
    subsystems_.frameTimer.FramesHistoryAdd(CurrentFrame);
    StopCheck();
    const FrameFileValues frame = ReadCurrentFrameFile();
    subsystems_.rippling.StopEffect();
    const FrameVideoTime video = FrameVideoTimeOf(frame, transition.bWithTransition);
    if (video == FrameVideoTime::First) {
        StopCheck();
        subsystems_.oneTimeVideo.StopOneTimeVideoPlayer();
        StopCheck();
        subsystems_.oneTimeVideo.StartFrameVideo(frame);
    }
    SetFrameSounds(frame);
    StopCheck();
    RemoveFrameElements();
    previousAreasRemoved = true;
    StopCheck();
    PaintBackground();
    StopCheck();
    subsystems_.texts.LoadTexts(subsystems_.state.CurrentFrameName);
    // The hotspot count was read when the frame became current; nothing has
    // run since that could change it, and reading it again would report a bad
    // count file a second time.
    subsystems_.hotspots.LoadAreas();
    StopCheck();
    // It may change variables and so the hotspots' visibility just below.
    RunOnLoadScript(frame);
    StopCheck();
    subsystems_.hotspots.ShowOrNotShowAreas();
    subsystems_.inventory.BringToFront();
    StopCheck();
    if (!frame.StopAllSounds) PlayOldFormatSounds();
    StopCheck();
    subsystems_.sound.PlayEntrySound(frame);
    StopCheck();
    if (video == FrameVideoTime::Later) subsystems_.oneTimeVideo.StopOneTimeVideoPlayer();
    StopCheck();
    SetUpRipplingWater();
    subsystems_.sound.StartFrameSounds();
    if (transition.bWithTransition)
        subsystems_.transitions.TransitionStep2(transition.iTransNumber, transition.dTransitionDuration);
    else
        subsystems_.audioFadeTimer.setEnabled(true);
    // An open dialogue is kept; no second one opens over it.
    subsystems_.dialogues.OpenDialogueOfFrame();
    StopCheck();
    if (video == FrameVideoTime::Later) subsystems_.oneTimeVideo.StartFrameVideo(frame);
    StopCheck();
    subsystems_.oneTimeVideo.WaitForFrameVideo();
    subsystems_.hotspots.PlayVisibleLoopingVideos();
    StopCheck();
    subsystems_.rippling.StartIfSetUp();
    StopCheck();
    subsystems_.frameTimer.Start(frame);
    subsystems_.timedEvents.StartTimedEvents();
}

void FrameOpening::MakeCurrent(const QString &CurrentFrame) {
    // The previous frame's timer must not fire into the new one.
    subsystems_.frameTimer.Stop();
    subsystems_.timedEvents.ResetTimedEvents();
    // Only a box named while the new frame is built becomes the new picture
    // of its transition.
    subsystems_.transitions.TransitionDestination = nullptr;
    subsystems_.hotspots.FirstMergedHotspotIndex = 1;
    subsystems_.texts.FirstMergedTextIndex = 1;
    // From here on scripts and saves see the new frame as the current one.
    ResetCurrentFrameInfo(subsystems_.state);
    LoadFrameInfo(subsystems_.state, CurrentFrame);
}

void FrameOpening::DecideControlReferencesMode() {
    auto exists = [this](const QString &name) {
        return subsystems_.variables.DoesIntergerVariableExist(name) ||
               subsystems_.variables.DoesVariantVariableExist(name);
    };
    ControlReferencesMode = exists(QStringLiteral("reference_all_controls"))
                                ? ControlReferences::EveryControlByBareName
                                : ControlReferences::EachControlByItsObject;
    if (exists(QStringLiteral("disable_script_timeout"))) subsystems_.disableScriptTimeOut();
}

FrameFileValues FrameOpening::ReadCurrentFrameFile() {
    SoundChannelPlayers &sound = subsystems_.sound;
    return ReadFrameFile(ProjectFolders.FramesFolder + subsystems_.state.CurrentFrameName +
                             QStringLiteral(".fme"),
                         {sound.SoundChannels, sound.AudioFadeDuration, subsystems_.frameTimer.Transition});
}

void FrameOpening::SetFrameSounds(const FrameFileValues &frame) {
    SoundChannelPlayers &sound = subsystems_.sound;
    StopCheck();
    if (frame.StopAllSounds) sound.StopAnyWavOrMP3();
    StopCheck();
    if (frame.EntrySound.isEmpty() && frame.StopEffectWithoutEntrySound) sound.StopEffect();
    StopCheck();
    if (frame.StopMusic) sound.StopMusic();
    sound.PlayFrameMusic(frame);
}

void FrameOpening::RunOnLoadScript(const FrameFileValues &frame) {
    ScriptRequests &requests = subsystems_.requests;
    requests.ResetModule();
    auto joined = [](const QStringList &codes) {
        QString text;
        for (const QString &code : codes)
            if (!code.isEmpty()) text += code + kLineBreak;
        return text;
    };
    const QString c1 = joined(subsystems_.plugins.FrameCodes());
    const QString c2 = joined(subsystems_.plugins.FrameCodes2());
    const bool frameScript = frame.RunScript && !frame.Script.isEmpty();
    const bool everyFrameScript =
        ProjectInformation.UseEveryFrameScript && !ProjectInformation.EveryFrameScript.isEmpty();
    if (!frameScript && !everyFrameScript && c1.isEmpty() && c2.isEmpty() && frame.PluginActions.isEmpty())
        return;
    const QString text =
        (ProjectInformation.UseEveryFrameScript ? ProjectInformation.EveryFrameScript : QString()) +
        kLineBreak + c1 + kLineBreak + subsystems_.plugins.ExpandPluginActions(frame.PluginActions, false) +
        kLineBreak + (frame.RunScript ? frame.Script : QString()) + kLineBreak + c2;
    subsystems_.scripts.ExecuteVBScript(text, true);
    // Only the quit request is honoured here; the others wait on the
    // scripting object for whoever opened the frame.
    if (requests.bStopGame) subsystems_.navigator.StartUnloading();
}

void FrameOpening::SetUpRipplingWater() {
    // The water lies on a picture drawn once, never on a colour or tiles.
    if (subsystems_.rippling.EffectsDisabled) return;
    if (subsystems_.state.CurrentFrameBackgroundKind == kPictureBackground &&
        !subsystems_.state.CurrentFrameTiled)
        subsystems_.rippling.LoadWaveEffectIfAny(subsystems_.state.CurrentFrameName);
}

void FrameOpening::PlayOldFormatSounds() {
    const QString path =
        ProjectFolders.FramesFolder + subsystems_.state.CurrentFrameName + QStringLiteral(".chn");
    if (!sys::fileExists(path)) return;
    sys::ValueFileReader file(path);
    subsystems_.sound.PlaySoundChannels(file);
}

void FrameOpening::RemoveFrameElements() {
    // The old frame's labels and hotspots go while the game area is hidden:
    // a control hidden inside a visible window marks its place for painting
    // and tells the pointer and accessibility tools that it went, once a
    // control, where the hidden area does nothing until it shows again.
    // Removing them opens no box.
    const forms::ChildrenShownTogether removedTogether(subsystems_.gameArea);
    subsystems_.texts.ResetFrameTexts();
    StopCheck();
    subsystems_.hotspots.ResetFrameAreas();
}

void FrameOpening::PaintBackground() {
    forms::PictureBox *gameArea = &subsystems_.gameArea;
    switch (subsystems_.state.CurrentFrameBackgroundKind) {
        case kPictureBackground:
            if (subsystems_.state.CurrentFrameTiled) {
                PaintTiledBackground();
            } else {
                // Setting the colour clears the box, as setting the picture does.
                gameArea->setBackColor(Qt::black);
                gameArea->setPicture(
                    LoadMediaPicture(ProjectFolders.FramesFolder + subsystems_.state.CurrentFrameBackground));
            }
            break;
        case kColourBackground: {
            gameArea->setPicture(QImage());
            // A colour is a Long: a number beyond it overflows and fails the frame.
            const QColor color = forms::colorFromNumber(
                automation::Variant::fromDouble(LeadingNumber(subsystems_.state.CurrentFrameBackground))
                    .toInt32());
            if (gameArea->BackColor() != color) gameArea->setBackColor(color);
            break;
        }
        default:
            // Any other kind leaves the background as it is.
            break;
    }
}

void FrameOpening::PaintTiledBackground() {
    forms::PictureBox *gameArea = &subsystems_.gameArea;
    gameArea->setPicture(QImage());
    const QImage tile =
        LoadMediaPicture(ProjectFolders.FramesFolder + subsystems_.state.CurrentFrameBackground);
    // The tiling is counted in 16-bit twips: a game area or tile beyond 32767
    // twips overflows the count and fails the frame.
    auto counted = [](qint64 twips) {
        if (twips > INT16_MAX) throw automation::VbError(automation::errc::kOverflow);
        return static_cast<int>(twips);
    };
    const int stepX = counted(qint64(tile.width()) * forms::TwipsPerPixel());
    const int stepY = counted(qint64(tile.height()) * forms::TwipsPerPixel());
    if (stepX <= 0 || stepY <= 0) throw automation::VbError(automation::errc::kInvalidPicture);
    const int width = counted(gameArea->ScaleWidth());
    const int height = counted(gameArea->ScaleHeight());
    for (int x = 0; x <= width; x = counted(qint64(x) + stepX))
        for (int y = 0; y <= height; y = counted(qint64(y) + stepY))
            gameArea->PaintPicture(tile, x, y);
}
