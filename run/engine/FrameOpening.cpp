#include "engine/FrameOpening.h"

#include "automation/Variant.h"
#include "automation/VbError.h"
#include "common/ErrorBox.h"
#include "common/GlobalFlags.h"
#include "common/LeadingNumber.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "core/ChannelPlayers.h"
#include "core/FrameFile.h"
#include "engine/FrameHotspots.h"
#include "core/FrameTexts.h"
#include "engine/FrameTimer.h"
#include "game/Game.h"
#include "inventory/Inventory.h"
#include "core/GameGlobals.h"
#include "core/LoadPicture.h"
#include "forms/Colors.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "presentation/FrameTransitions.h"
#include "project/FrameDescriptions.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"
#include "vbscript/ScriptControl.h"
#include "video/OneTimeVideo.h"

namespace {

// Thrown out of a build step when EverythingStopped was found set: the frame
// opening ends quietly, leaving the frame half built.
struct BuildStopped {};

// Every step that could take long or show something first looks whether the
// player quit or the game was halted meanwhile.
void StopCheck() {
    if (EverythingStopped) throw BuildStopped{};
}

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

FrameOpening::FrameOpening(Game &game) : game_(game) {}

void FrameOpening::OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                             double dTransitionDuration) {
    GameHandlerScope running(game_);
    ++OpenedCount;
    OpenOrStop(CurrentFrame, {bWithTransition, iTransNumber, dTransitionDuration});
    // A transition whose first half ran ends here when the opening stopped
    // before its second half: no box is left over the game area.
    if (bWithTransition) game_.AbortPreparedTransition();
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
        if (!EverythingStopped) ShowErrorBox(FrameFailureSentence(CurrentFrame, ErrorDescription(error)));
        // The failed frame is the current one now: a hotspot element of the
        // frame before it would run this frame's action records.
        if (!previousAreasRemoved) game_.ResetFrameAreas();
    }
}

void FrameOpening::BuildFrame(const QString &CurrentFrame, const Transition &transition,
                              bool &previousAreasRemoved) {
    MakeCurrent(CurrentFrame);
    StopCheck();
    if (ControlReferencesMode == ControlReferences::Undecided) DecideControlReferencesMode();
    game_.FramesHistoryAdd(CurrentFrame);
    StopCheck();
    const FrameFileValues frame = ReadCurrentFrameFile();
    game_.rippling().StopEffect();
    const FrameVideoTime video = FrameVideoTimeOf(frame, transition.bWithTransition);
    if (video == FrameVideoTime::First) {
        StopCheck();
        game_.StopOneTimeVideoPlayer();
        StopCheck();
        game_.oneTimeVideo().StartFrameVideo(frame);
    }
    SetFrameSounds(frame);
    StopCheck();
    game_.ResetFrameTexts();
    StopCheck();
    game_.ResetFrameAreas();
    previousAreasRemoved = true;
    StopCheck();
    PaintBackground();
    StopCheck();
    game_.LoadTexts();
    // The hotspot count was read when the frame became current; nothing has
    // run since that could change it, and reading it again would report a bad
    // count file a second time.
    game_.LoadAreas();
    StopCheck();
    // It may change variables and so the hotspots' visibility just below.
    RunOnLoadScript(frame);
    StopCheck();
    game_.ShowOrNotShowAreas();
    game_.inventory().BringToFront();
    StopCheck();
    if (!frame.StopAllSounds) PlayOldFormatSounds();
    StopCheck();
    game_.soundPlayers().PlayEntrySound(frame);
    StopCheck();
    if (video == FrameVideoTime::Later) game_.StopOneTimeVideoPlayer();
    StopCheck();
    SetUpRipplingWater();
    game_.StartFrameSounds();
    if (transition.bWithTransition)
        game_.TransitionStep2(transition.iTransNumber, transition.dTransitionDuration);
    else
        game_.TimerAudioFade->setEnabled(true);
    // An open dialogue is kept; no second one opens over it.
    game_.dialogues().OpenDialogueOfFrame();
    StopCheck();
    if (video == FrameVideoTime::Later) game_.oneTimeVideo().StartFrameVideo(frame);
    StopCheck();
    game_.oneTimeVideo().WaitForFrameVideo();
    game_.hotspots().PlayVisibleLoopingVideos();
    StopCheck();
    game_.rippling().StartIfSetUp();
    StopCheck();
    game_.frameTimer().Start(frame);
    game_.StartTimedEvents();
}

void FrameOpening::MakeCurrent(const QString &CurrentFrame) {
    // The previous frame's timer must not fire into the new one.
    game_.frameTimer().Stop();
    game_.ResetTimedEvents();
    // Only a box named while the new frame is built becomes the new picture
    // of its transition.
    game_.transitions().TransitionDestination = nullptr;
    game_.hotspots().FirstMergedHotspotIndex = 1;
    game_.frameTexts().FirstMergedTextIndex = 1;
    // From here on scripts and saves see the new frame as the current one.
    ResetCurrentFrameInfo();
    LoadFrameInfo(CurrentFrame);
}

void FrameOpening::DecideControlReferencesMode() {
    auto exists = [this](const QString &name) {
        return game_.DoesIntergerVariableExist(name) || game_.DoesVariantVariableExist(name);
    };
    ControlReferencesMode = exists(QStringLiteral("reference_all_controls"))
                                ? ControlReferences::EveryControlByBareName
                                : ControlReferences::EachControlByItsObject;
    if (exists(QStringLiteral("disable_script_timeout"))) {
        game_.ScriptControl->setTimeout(-1);
        game_.ScriptControl2->setTimeout(-1);
    }
}

FrameFileValues FrameOpening::ReadCurrentFrameFile() {
    SoundChannelPlayers &sound = game_.soundPlayers();
    return ReadFrameFile(ProjectFolders.FramesFolder + CurrentFrameName + QStringLiteral(".fme"),
                         {sound.SoundChannels, sound.AudioFadeDuration, game_.frameTimer().Transition});
}

void FrameOpening::SetFrameSounds(const FrameFileValues &frame) {
    SoundChannelPlayers &sound = game_.soundPlayers();
    StopCheck();
    if (frame.StopAllSounds) game_.StopAnyWavOrMP3();
    StopCheck();
    if (frame.EntrySound.isEmpty() && frame.StopEffectWithoutEntrySound) sound.StopEffect();
    StopCheck();
    if (frame.StopMusic) sound.StopMusic();
    sound.PlayFrameMusic(frame);
}

void FrameOpening::RunOnLoadScript(const FrameFileValues &frame) {
    VBScriptActionModule &requests = game_.VBScriptAction;
    requests.ResetModule();
    auto joined = [this](PluginCode kind) {
        QString text;
        for (const QString &code : game_.PluginCodeTexts(kind))
            if (!code.isEmpty()) text += code + kLineBreak;
        return text;
    };
    const QString c1 = joined(PluginCode::Frame);
    const QString c2 = joined(PluginCode::Frame2);
    const bool frameScript = frame.RunScript && !frame.Script.isEmpty();
    const bool everyFrameScript =
        ProjectInformation.UseEveryFrameScript && !ProjectInformation.EveryFrameScript.isEmpty();
    if (!frameScript && !everyFrameScript && c1.isEmpty() && c2.isEmpty() && frame.PluginActions.isEmpty())
        return;
    const QString text =
        (ProjectInformation.UseEveryFrameScript ? ProjectInformation.EveryFrameScript : QString()) +
        kLineBreak + c1 + kLineBreak + game_.ExpandPluginActions(frame.PluginActions, false) + kLineBreak +
        (frame.RunScript ? frame.Script : QString()) + kLineBreak + c2;
    game_.ExecuteVBScript(text, true);
    // Only the quit request is honoured here; the others wait on the
    // scripting object for whoever opened the frame.
    if (requests.bStopGame) game_.StartUnloading();
}

void FrameOpening::SetUpRipplingWater() {
    // The water lies on a picture drawn once, never on a colour or tiles.
    if (game_.rippling().EffectsDisabled) return;
    if (CurrentFrameBackgroundKind == kPictureBackground && !CurrentFrameTiled)
        game_.LoadWaveEffectIfAny(CurrentFrameName);
}

void FrameOpening::PlayOldFormatSounds() {
    const QString path = ProjectFolders.FramesFolder + CurrentFrameName + QStringLiteral(".chn");
    if (!sys::fileExists(path)) return;
    sys::ValueFileReader file(path);
    game_.PlaySoundChannels(file);
}

void FrameOpening::PaintBackground() {
    forms::PictureBox *gameArea = game_.PictureBox;
    switch (CurrentFrameBackgroundKind) {
        case kPictureBackground:
            if (CurrentFrameTiled) {
                PaintTiledBackground();
            } else {
                gameArea->setBackColor(Qt::black);
                gameArea->Cls();
                gameArea->setPicture(
                    LoadPicture(ResolveMediaFile(ProjectFolders.FramesFolder + CurrentFrameBackground)));
            }
            break;
        case kColourBackground: {
            gameArea->setPicture(QImage());
            gameArea->Cls();
            // A colour is a Long: a number beyond it overflows and fails the frame.
            const QColor color = forms::colorFromNumber(
                automation::Variant::fromDouble(LeadingNumber(CurrentFrameBackground)).toInt32());
            if (gameArea->BackColor() != color) gameArea->setBackColor(color);
            break;
        }
        default:
            // Any other kind leaves the background as it is.
            break;
    }
}

void FrameOpening::PaintTiledBackground() {
    forms::PictureBox *gameArea = game_.PictureBox;
    gameArea->setPicture(QImage());
    const QImage tile = LoadPicture(ResolveMediaFile(ProjectFolders.FramesFolder + CurrentFrameBackground));
    // The tiling is counted in 16-bit twips: a game area or tile beyond 32767
    // twips overflows the count and fails the frame.
    auto counted = [](qint64 twips) {
        if (twips > INT16_MAX) throw automation::VbError(automation::errc::Overflow);
        return static_cast<int>(twips);
    };
    const int stepX = counted(qint64(tile.width()) * forms::TwipsPerPixel());
    const int stepY = counted(qint64(tile.height()) * forms::TwipsPerPixel());
    if (stepX <= 0 || stepY <= 0) throw automation::VbError(automation::errc::InvalidPicture);
    const int width = counted(gameArea->ScaleWidth());
    const int height = counted(gameArea->ScaleHeight());
    for (int x = 0; x <= width; x = counted(qint64(x) + stepX))
        for (int y = 0; y <= height; y = counted(qint64(y) + stepY))
            gameArea->PaintPicture(tile, x, y);
}
