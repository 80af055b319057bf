/*
 * Carries out one recorded action as a fixed sequence of steps. MakeAction sets the window's flags
 * and creates a Run, which finds the record in the frame's data file, applies some effects while
 * reading it, and then works through script, item, sounds, video, message and frame change. The
 * steps share the record and the script's requests, and a later step often depends on what an
 * earlier one left there. Between steps the Run checks whether the game was halted or replaced,
 * and gives up if so. MakeActionAndConsequences wraps this with the end of the video and of the
 * game.
 */
#include "engine/ActionInterpreter.h"

#include "common/DisplayMessage.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/VariablesCollection.h"
#include "core/ActionRecord.h"
#include "core/ChannelPlayers.h"
#include "core/FrameNavigator.h"
#include "core/FramesHistory.h"
#include "core/GameVariables.h"
#include "core/GameWindowState.h"
#include "core/MenuDisplay.h"
#include "core/PlayablePath.h"
#include "core/ScriptRequests.h"
#include "core/ScriptRunner.h"
#include "core/SoundChannels.h"
#include "dialogues/Dialogues.h"
#include "engine/FrameHotspots.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/Timer.h"
#include "inventory/Inventory.h"
#include "media/PlayState.h"
#include "media/SoundPlayerInterface.h"
#include "plugins/GamePlugins.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "savegames/SavedGames.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"
#include "timers/TimedEvents.h"
#include "video/OneTimeVideo.h"

#include <optional>

namespace {

constexpr int kHotspotHeaderValues = 10;
// Item and hotspot-sound records: values after the key, before the record.
constexpr int kValuesAfterKey = 8;
constexpr double kMillisecondsPerSecond = 1000;

// Goes through the channel's iPlayer, not the channel number, because a channel need not be on the
// player it started with.
media::SoundPlayerInterface *ChannelPlayer(SoundChannelPlayers &sounds, int channel) {
    return sounds.GetMediaPlayerControlRef(sounds.SoundChannels[channel].iPlayer);
}

// What a record does while it is read, applied to the game at once.
class GameEffects final : public ActionRecordEffects {
public:
    GameEffects(const ActionInterpreter::Services &services, int16_t areaIndex, int16_t objectIndex)
        : services_(services), areaIndex_(areaIndex), objectIndex_(objectIndex) {}

    void ChangeVariable(const QString &name, int16_t value) override {
        services_.variables.ChangeVariableValue(name, value, false);
    }
    void RemoveHotspotOrItem() override {
        // An item dropped on a hotspot is used up; a clicked hotspot goes.
        if (objectIndex_ != 0)
            services_.inventory.RemovePickedObject(objectIndex_);
        else
            services_.hotspots.Disappear().Add(services_.window.CurrentFrameName, areaIndex_);
    }
    void StopMusic() override { services_.sounds.StopMusic(); }
    void StopAllSounds() override { services_.sounds.StopAnyWavOrMP3(); }
    // Records hold milliseconds while the sound side counts in seconds: 1500 is stored as 1.5.
    void SetFadeDuration(double milliseconds) override {
        services_.sounds.AudioFadeDuration = milliseconds / kMillisecondsPerSecond;
    }
    // Only stores the entry; sound starts later, in StartChannels or when the next frame opens. An
    // entry numbered above the last channel is ignored.
    void WriteChannelEntry(int number, const SoundChannelEntryValues &entry) override {
        if (number > kChannelCount) return;
        SoundChannelRecord &channel = services_.sounds.SoundChannels[number];
        channel.iMode = entry.iMode;
        channel.bFade = entry.bFade;
        channel.bLoop = entry.bLoop;
        // Must come before the new volume is stored: the old level is where the change starts.
        // Going from 6 to 9 leaves a start of 6 and a volume of 9; in the other order both would
        // be 9.
        channel.dStartVolume = channel.dVolume;
        channel.dVolume = entry.dVolume;
        channel.sSoundFile = entry.sSoundFile;
        channel.bKeepIfPlaying = false;
    }

private:
    const ActionInterpreter::Services &services_;
    int16_t areaIndex_;
    int16_t objectIndex_;
};

// The .mr3 file wins when both exist. The .fm3 path is returned without a check, so the caller has
// to test that the file is there.
QString HotspotActionsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    return sys::fileExists(base + ".mr3") ? base + ".mr3" : base + ".fm3";
}

} // namespace

// One action from its first step to its last; `result` keeps what was
// reached when a step fails.
class ActionInterpreter::Run {
public:
    Run(const Services &services, int16_t areaIndex, int16_t objectIndex, bool doNotQuitDialogue)
        : services_(services), areaIndex_(areaIndex), objectIndex_(objectIndex),
          doNotQuitDialogue_(doNotQuitDialogue), generation_(services.window.NewGameGeneration) {}

    // Set as soon as an outcome is decided, so MakeAction can still return it after an exception
    // has cut Execute short.
    int16_t result = kDone;

    // The order matters: the script runs early because its requests steer the later steps, and the
    // frame change comes last because it leaves the frame whose files and hotspots the other steps
    // use. Stopped is asked again after groups of steps, so that an action overtaken by a reset or
    // load does not go on to touch the new game.
    void Execute() {
        std::optional<sys::ValueFileReader> file = objectIndex_ != 0 ? OpenItemRecord() : OpenHotspotRecord();
        if (!file) return;
        GameEffects effects(services_, areaIndex_, objectIndex_);
        // Variable changes, removal and sound stops happen during this call, so they stand even
        // when the record then quits or a later step fails.
        record_ = ReadActionRecord(*file, effects);
        file->close();
        if (record_.Quit) {
            result = kQuit;
            return;
        }
        if (Stopped()) return;
        if (!RunScript()) return;
        GiveItem();
        if (Stopped()) return;
        PlayMusic();
        PlaySoundEffect();
        if (Stopped()) return;
        PlayHotspotSounds();
        StartChannels();
        if (Stopped()) return;
        StartVideo();
        services_.hotspots.ShowOrNotShowAreas();
        if (Stopped()) return;
        if (record_.ShowMessage) DisplayMessage(record_.MessageText, record_.MessageInStrip, false);
        if (Stopped()) return;
        // The video was started before the message but is waited for only after it; the frame
        // change below has to follow its end.
        WaitForVideo();
        if (Stopped()) return;
        ChangeFrame();
        if (result != kNewFrame) AfterNoFrameChange();
    }

private:
    // The game was halted, or reset or loaded while the action waited.
    bool Stopped() const {
        // The flag alone is not enough: the next MakeAction clears it, whereas the generation
        // taken when this Run was built still differs after a reset or load.
        return services_.window.EverythingStopped || services_.window.NewGameGeneration != generation_;
    }

    // Searches the frame's .fm0 file for the block keyed by hotspot number and item tag, ignoring
    // letter case: hotspot 3 and tag "Key" look for "3_key.drg". The reader comes back placed at
    // the start of the record; an empty result means there is nothing to do for this item here.
    std::optional<sys::ValueFileReader> OpenItemRecord() {
        const QString path =
            ProjectFolders.FramesDataFolder + services_.window.CurrentFrameName + QStringLiteral(".fm0");
        const QString itemName = services_.items.at(objectIndex_).Tag;
        if (!sys::fileExists(path)) return std::nullopt;
        const QString wanted =
            (QString::number(areaIndex_) + '_' + itemName + QStringLiteral(".drg")).toLower();
        sys::ValueFileReader file(path);
        while (!file.atEnd()) {
            if (Stopped()) return std::nullopt;
            file.readValue();
            if (file.readString().toLower() == wanted) {
                file.skipValues(kValuesAfterKey);
                return std::move(file);
            }
            SkipPastSeparator(file, false);
        }
        return std::nullopt;
    }

    // Records carry no number here: hotspot n owns the nth block. Hotspot 1 skips no separator,
    // hotspot 3 skips two, and a file with too few blocks gives no record.
    std::optional<sys::ValueFileReader> OpenHotspotRecord() {
        const QString path = HotspotActionsFileOf(services_.window.CurrentFrameName);
        if (!sys::fileExists(path)) return std::nullopt;
        sys::ValueFileReader file(path);
        for (int n = 1; n < areaIndex_ && !file.atEnd(); ++n)
            SkipPastSeparator(file, true);
        if (file.atEnd()) return std::nullopt;
        file.skipValues(kHotspotHeaderValues);
        return std::move(file);
    }

    // False when the script asked to quit.
    bool RunScript() {
        ScriptRequests &requests = services_.requests;
        // Comes before the plug-ins and the script, since the later steps read what those leave in
        // this same object.
        requests.ResetModule();
        const QString expanded = services_.plugins.ExpandPluginActions(record_.PluginActions, true);
        // Plug-in calls are enough to run a script even when the hotspot's own is off or empty; in
        // that case only the expanded calls are executed.
        const bool ownScript = record_.ScriptOn && !record_.ScriptText.isEmpty();
        if (ownScript || !expanded.isEmpty()) {
            requests.iHotspotNumber = areaIndex_;
            // Plug-in calls first, then the hotspot's own script, in one text.
            services_.scripts.ExecuteVBScript(expanded + QStringLiteral("\r\n") +
                                              (record_.ScriptOn ? record_.ScriptText : QString()));
        }
        if (!requests.bStopGame) return true;
        result = kQuit;
        return false;
    }

    void GiveItem() {
        if (record_.GiveItem) services_.inventory.AddPickedObject(record_.ItemName, false);
    }

    void PlayMusic() {
        if (!record_.PlayMusic || record_.MusicFile.isEmpty()) return;
        media::SoundPlayerInterface *player = ChannelPlayer(services_.sounds, kMusicChannel);
        // Music that already plays goes on unless the record also stops it.
        if (player->playState() == media::PlayState::Playing && !record_.StopMusic) return;
        player->stop();
        player->setFileName(PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + record_.MusicFile)));
        // A play count of 0 repeats the music, 1 plays it once.
        player->setPlayCount(record_.MusicLoops ? 0 : 1);
        player->setVolume(ToPlayerVolume(kMusicLevel));
        player->play();
    }

    // A new effect takes precedence over the record's stop flags. The separate stop is left out
    // when all sounds are to stop, because reading the record has already done that.
    void PlaySoundEffect() {
        media::SoundPlayerInterface *player = ChannelPlayer(services_.sounds, kEffectChannel);
        if (record_.PlaySoundEffect) {
            player->stop();
            player->setFileName(
                PlayablePath(ResolveMediaFile(ProjectFolders.FramesFolder + record_.SoundEffectFile)));
            player->setPlayCount(1);
            player->setVolume(ToPlayerVolume(kSoundLevel));
            player->play();
        } else if (!record_.StopAllSounds && record_.StopSoundEffect) {
            player->stop();
        }
    }

    // The older sound format: a block per hotspot in the frame's .fm5 file.
    void PlayHotspotSounds() {
        // These blocks belong to clicks only, and a record that silences everything must not start
        // new sounds right after.
        if (objectIndex_ != 0 || record_.StopAllSounds) return;
        const QString path =
            ProjectFolders.FramesDataFolder + services_.window.CurrentFrameName + QStringLiteral(".fm5");
        if (!sys::fileExists(path)) return;
        sys::ValueFileReader file(path);
        while (!file.atEnd()) {
            file.readValue();
            // The second value of a block is its hotspot number. Only the first matching block is
            // played, with the reader moved on to its channel entries.
            if (file.readInteger() == areaIndex_) {
                file.skipValues(kValuesAfterKey);
                services_.sounds.PlaySoundChannels(file);
                break;
            }
            SkipPastSeparator(file, true);
        }
        file.close();
    }

    // Foretells what ChangeFrame will decide, for steps that run before it. The conditions in both
    // places have to be changed together.
    bool FrameChangeFollows() const {
        return !services_.requests.sFrameToLoad.isEmpty() || record_.GoToFrameOn ||
               (record_.GoBack && !record_.GoToFrameOn && services_.history.ListCount() > 1);
    }

    // Without a frame change the channels start now; with one, the entries
    // wait for the new frame's opening.
    void StartChannels() {
        // A video holds the frame change back, so with one the channels start now even if a new
        // frame follows.
        if (!record_.PlayVideo && FrameChangeFollows()) return;
        services_.sounds.StartFrameSounds();
        services_.fadeTimer.setEnabled(true);
    }

    // There are three placements: own size at the recorded position, own size in the top left
    // corner, or fitted to the recorded rectangle. The own-size calls pass 0 for width and height.
    void StartVideo() {
        if (!record_.PlayVideo) return;
        services_.menus.HideMenus();
        if (record_.VideoOwnSizeAt)
            services_.video.PlayMovieWithStop(record_.VideoFile, false, record_.VideoLeft, record_.VideoTop,
                                              0, 0);
        else if (record_.VideoOwnSizeTopLeft)
            services_.video.PlayMovieWithStop(record_.VideoFile, false, 0, 0, 0, 0);
        else
            services_.video.PlayMovieWithStop(record_.VideoFile, true, record_.VideoLeft, record_.VideoTop,
                                              record_.VideoWidth, record_.VideoHeight);
    }

    void WaitForVideo() {
        if (!record_.PlayVideo) return;
        // The condition ends the wait early when the game is halted, reset or loaded; Execute then
        // leaves before any frame change.
        services_.video.WaitWhilePlaying([this] { return Stopped(); });
        // A skipped video ends here, so that the frame opened next does not
        // wait for it a second time.
        services_.video.StopOneTimeVideoPlayer();
        // MakeAction raises this flag at the start of an action; it is lowered once the video is
        // over.
        services_.window.StopMovie = false;
        if (FrameChangeFollows()) services_.sounds.AudioFadeStep(1);
    }

    void CloseDialogueUnlessKept() {
        if (!doNotQuitDialogue_) services_.dialogues.CloseDialogue();
    }

    void OpenWithRecordTransition(const QString &frame) {
        services_.navigator.OpenFrameWith(frame, record_.WithTransition, record_.TransitionNumber,
                                          record_.TransitionDurationMs / kMillisecondsPerSecond);
    }

    // The script's request wins over the record's own frame change, which
    // wins over the record's going back.
    void ChangeFrame() {
        // Scripts may write the special name in any letter case. It is replaced by a real frame
        // name first, so that the test below sees either a frame to open or nothing.
        ScriptRequests &requests = services_.requests;
        // With no frame to go back to the request is dropped.
        if (requests.sFrameToLoad.toLower() == QLatin1String("last visited frame"))
            requests.sFrameToLoad = services_.history.StepBack();
        // A script has no separate switch for the transition: a duration of 0 opens the frame
        // without one.
        if (!requests.sFrameToLoad.isEmpty()) {
            CloseDialogueUnlessKept();
            // Set before the frame is opened, so the outcome remains a new frame even if opening
            // it throws.
            result = kNewFrame;
            // The script gives its duration in seconds already.
            services_.navigator.OpenFrameWith(requests.sFrameToLoad, requests.dTransitionDuration != 0,
                                              requests.iTransitionNumber, requests.dTransitionDuration);
        } else if (record_.GoToFrameOn) {
            CloseDialogueUnlessKept();
            result = kNewFrame;
            OpenWithRecordTransition(record_.FrameToGoTo);
        } else if (record_.GoBack && services_.history.ListCount() > 1) {
            CloseDialogueUnlessKept();
            result = kNewFrame;
            OpenWithRecordTransition(services_.history.StepBack());
        }
    }

    // Runs only when the player stays on this frame. If a script asked for both windows, loading
    // wins and the save request is passed over.
    void AfterNoFrameChange() {
        services_.timedEvents.StartTimedEvents();
        if (services_.requests.bPopupLoadGame)
            services_.savedGames.ShowLoadGameWindow(false);
        else if (services_.requests.bPopupSaveGame)
            services_.savedGames.ShowSaveGameWindow();
    }

    const Services &services_;
    const int16_t areaIndex_;
    const int16_t objectIndex_;
    const bool doNotQuitDialogue_;
    const unsigned generation_;
    ActionRecord record_;
};

void ActionInterpreter::MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex,
                                                  bool bDoNotQuitDialogue) {
    // The video is stopped whatever the result, failures included, and before unloading begins.
    const int16_t result = MakeAction(AreaIndex, ObjectIndex, bDoNotQuitDialogue);
    services_.video.StopOneTimeVideoPlayer();
    if (result == kQuit) services_.navigator.StartUnloading();
}

int16_t ActionInterpreter::MakeAction(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue) {
    // The flags are set before the index check, so even a call that names no record changes them.
    // EverythingStopped has to be cleared here, or the new Run would give up at its first check.
    services_.window.StopMovie = true;
    services_.window.UserClicked = true;
    services_.window.EverythingStopped = false;
    // Hotspots count from 1: a lower number names no record.
    if (AreaIndex < 1) return kDone;
    Run run(services_, AreaIndex, ObjectIndex, bDoNotQuitDialogue);
    try {
        run.Execute();
    } catch (const std::exception &error) {
        // An error after a halt is kept silent. Otherwise the box is shown, the remaining steps
        // are skipped, and effects already applied are not undone.
        if (!services_.window.EverythingStopped)
            ShowErrorBox(QStringLiteral(" Unable to make the action associated with the hotspot #") +
                         QString::number(AreaIndex) + QStringLiteral(". ") + ErrorDescription(error));
    }
    return run.result;
}
