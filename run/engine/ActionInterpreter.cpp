#include "engine/ActionInterpreter.h"

#include "common/DisplayMessage.h"
#include "common/ErrorBox.h"
#include "common/GlobalFlags.h"
#include "common/VariablesCollection.h"
#include "core/ActionRecord.h"
#include "core/ChannelPlayers.h"
#include "core/FramesHistory.h"
#include "game/Game.h"
#include "core/PlayablePath.h"
#include "core/SoundChannels.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "media/SoundPlayerInterface.h"
#include "media/PlayState.h"
#include "project/FrameDescriptions.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "game/VBScriptActionModule.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"
#include "video/OneTimeVideo.h"

#include <optional>

namespace {

constexpr int kHotspotHeaderValues = 10;
// Item and hotspot-sound records: values after the key, before the record.
constexpr int kValuesAfterKey = 8;
constexpr int kChannelCount = 7;
constexpr double kMillisecondsPerSecond = 1000;

media::SoundPlayerInterface *ChannelPlayer(Game &game, int channel) {
    return game.GetMediaPlayerControlRef(game.soundPlayers().SoundChannels[channel].iPlayer);
}

// What a record does while it is read, applied to the game at once.
class GameEffects final : public ActionRecordEffects {
public:
    GameEffects(Game &game, int16_t areaIndex, int16_t objectIndex)
        : game_(game), areaIndex_(areaIndex), objectIndex_(objectIndex) {}

    void ChangeVariable(const QString &name, int16_t value) override {
        game_.ChangeVariableValue(name, value, false);
    }
    void RemoveHotspotOrItem() override {
        // An item dropped on a hotspot is used up; a clicked hotspot goes.
        if (objectIndex_ != 0)
            game_.RemovePickedObject(objectIndex_);
        else
            game_.Disappear().Add(CurrentFrameName, areaIndex_);
    }
    void StopMusic() override { game_.soundPlayers().StopMusic(); }
    void StopAllSounds() override { game_.StopAnyWavOrMP3(); }
    void SetFadeDuration(double milliseconds) override {
        game_.soundPlayers().AudioFadeDuration = milliseconds / kMillisecondsPerSecond;
    }
    void WriteChannelEntry(int number, const SoundChannelEntryValues &entry) override {
        if (number > kChannelCount) return;
        SoundChannelRecord &channel = game_.soundPlayers().SoundChannels[number];
        channel.iMode = entry.iMode;
        channel.bFade = entry.bFade;
        channel.bLoop = entry.bLoop;
        channel.dStartVolume = channel.dVolume;
        channel.dVolume = entry.dVolume;
        channel.sSoundFile = entry.sSoundFile;
        channel.bKeepIfPlaying = false;
    }

private:
    Game &game_;
    int16_t areaIndex_;
    int16_t objectIndex_;
};

QString HotspotActionsFileOf(const QString &frameName) {
    const QString base = ProjectFolders.FramesDataFolder + frameName;
    return sys::fileExists(base + ".mr3") ? base + ".mr3" : base + ".fm3";
}

} // namespace

// One action from its first step to its last; `result` keeps what was
// reached when a step fails.
class ActionInterpreter::Run {
public:
    Run(Game &game, int16_t areaIndex, int16_t objectIndex, bool doNotQuitDialogue)
        : game_(game), areaIndex_(areaIndex), objectIndex_(objectIndex),
          doNotQuitDialogue_(doNotQuitDialogue), generation_(NewGameGeneration) {}

    int16_t result = kDone;

    void Execute() {
        std::optional<sys::ValueFileReader> file = objectIndex_ != 0 ? OpenItemRecord() : OpenHotspotRecord();
        if (!file) return;
        GameEffects effects(game_, areaIndex_, objectIndex_);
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
        game_.ShowOrNotShowAreas();
        if (Stopped()) return;
        if (record_.ShowMessage) DisplayMessage(record_.MessageText, record_.MessageInStrip, false);
        if (Stopped()) return;
        WaitForVideo();
        if (Stopped()) return;
        ChangeFrame();
        if (result != kNewFrame) AfterNoFrameChange();
    }

private:
    // The game was halted, or reset or loaded while the action waited.
    bool Stopped() const { return EverythingStopped || NewGameGeneration != generation_; }

    std::optional<sys::ValueFileReader> OpenItemRecord() {
        const QString path = ProjectFolders.FramesDataFolder + CurrentFrameName + QStringLiteral(".fm0");
        const QString itemName = game_.PickedObject->at(objectIndex_).Tag;
        if (!sys::fileExists(path)) return std::nullopt;
        const QString wanted =
            (QString::number(areaIndex_) + '_' + itemName + QStringLiteral(".drg")).toLower();
        sys::ValueFileReader file(path);
        while (!file.atEnd()) {
            if (Stopped()) return std::nullopt;
            file.readValue();
            if (file.readString().toLower() == wanted) {
                for (int n = 0; n < kValuesAfterKey; ++n)
                    file.readValue();
                return std::move(file);
            }
            SkipPastSeparator(file, false);
        }
        return std::nullopt;
    }

    std::optional<sys::ValueFileReader> OpenHotspotRecord() {
        const QString path = HotspotActionsFileOf(CurrentFrameName);
        if (!sys::fileExists(path)) return std::nullopt;
        sys::ValueFileReader file(path);
        for (int n = 1; n < areaIndex_ && !file.atEnd(); ++n)
            SkipPastSeparator(file, true);
        if (file.atEnd()) return std::nullopt;
        for (int n = 0; n < kHotspotHeaderValues; ++n)
            file.readValue();
        return std::move(file);
    }

    // False when the script asked to quit.
    bool RunScript() {
        VBScriptActionModule &requests = game_.VBScriptAction;
        requests.ResetModule();
        const QString expanded = game_.ExpandPluginActions(record_.PluginActions, true);
        const bool ownScript = record_.ScriptOn && !record_.ScriptText.isEmpty();
        if (ownScript || !expanded.isEmpty()) {
            requests.iHotspotNumber = areaIndex_;
            // Plug-in calls first, then the hotspot's own script, in one text.
            game_.ExecuteVBScript(expanded + QStringLiteral("\r\n") +
                                  (record_.ScriptOn ? record_.ScriptText : QString()));
        }
        if (!requests.bStopGame) return true;
        result = kQuit;
        return false;
    }

    void GiveItem() {
        if (record_.GiveItem) game_.AddPickedObject(record_.ItemName, false);
    }

    void PlayMusic() {
        if (!record_.PlayMusic || record_.MusicFile.isEmpty()) return;
        media::SoundPlayerInterface *player = ChannelPlayer(game_, kMusicChannel);
        // Music that already plays goes on unless the record also stops it.
        if (player->playState() == media::PlayState::Playing && !record_.StopMusic) return;
        player->stop();
        player->setFileName(PlayablePath(ResolveMediaFile(ProjectFolders.AreasFolder + record_.MusicFile)));
        player->setPlayCount(record_.MusicLoops ? 0 : 1);
        player->setVolume(ToPlayerVolume(kMusicLevel));
        player->play();
    }

    void PlaySoundEffect() {
        media::SoundPlayerInterface *player = ChannelPlayer(game_, kEffectChannel);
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
        if (objectIndex_ != 0 || record_.StopAllSounds) return;
        const QString path = ProjectFolders.FramesDataFolder + CurrentFrameName + QStringLiteral(".fm5");
        if (!sys::fileExists(path)) return;
        sys::ValueFileReader file(path);
        while (!file.atEnd()) {
            file.readValue();
            if (file.readInteger() == areaIndex_) {
                for (int n = 0; n < kValuesAfterKey; ++n)
                    file.readValue();
                game_.PlaySoundChannels(file);
                break;
            }
            SkipPastSeparator(file, true);
        }
        file.close();
    }

    bool FrameChangeFollows() const {
        return !game_.VBScriptAction.sFrameToLoad.isEmpty() || record_.GoToFrameOn ||
               (record_.GoBack && !record_.GoToFrameOn && game_.FramesHistory().ListCount() > 1);
    }

    // Without a frame change the channels start now; with one, the entries
    // wait for the new frame's opening.
    void StartChannels() {
        if (!record_.PlayVideo && FrameChangeFollows()) return;
        game_.StartFrameSounds();
        game_.TimerAudioFade->setEnabled(true);
    }

    void StartVideo() {
        if (!record_.PlayVideo) return;
        game_.HideMenus();
        if (record_.VideoOwnSizeAt)
            game_.PlayMovieWithStop(record_.VideoFile, game_.PictureBox, false, record_.VideoLeft,
                                    record_.VideoTop, 0, 0);
        else if (record_.VideoOwnSizeTopLeft)
            game_.PlayMovieWithStop(record_.VideoFile, game_.PictureBox, false, 0, 0, 0, 0);
        else
            game_.PlayMovieWithStop(record_.VideoFile, game_.PictureBox, true, record_.VideoLeft,
                                    record_.VideoTop, record_.VideoWidth, record_.VideoHeight);
    }

    void WaitForVideo() {
        if (!record_.PlayVideo) return;
        game_.oneTimeVideo().WaitWhilePlaying([this] { return Stopped(); });
        // A skipped video ends here, so that the frame opened next does not
        // wait for it a second time.
        game_.StopOneTimeVideoPlayer();
        game_.StopMovie = false;
        if (FrameChangeFollows()) game_.AudioFadeStep(1);
    }

    void CloseDialogueUnlessKept() {
        if (!doNotQuitDialogue_) game_.CloseDialogue();
    }

    void OpenWithRecordTransition(const QString &frame) {
        if (record_.WithTransition) {
            game_.TransitionStep1(record_.TransitionNumber);
            game_.OpenFrame(frame, true, record_.TransitionNumber,
                            record_.TransitionDurationMs / kMillisecondsPerSecond);
        } else {
            game_.OpenFrame(frame, false, 0, 0);
        }
    }

    void ChangeFrame() {
        VBScriptActionModule &requests = game_.VBScriptAction;
        FramesHistoryList &history = game_.FramesHistory();
        if (requests.sFrameToLoad.toLower() == QLatin1String("last visited frame")) {
            if (history.ListCount() < 2) {
                requests.sFrameToLoad.clear();
            } else {
                history.RemoveItem(history.ListCount() - 1);
                requests.sFrameToLoad = history.List(history.ListCount() - 1);
            }
        }
        if (!requests.sFrameToLoad.isEmpty()) {
            CloseDialogueUnlessKept();
            result = kNewFrame;
            if (requests.dTransitionDuration != 0) {
                game_.TransitionStep1(requests.iTransitionNumber);
                game_.OpenFrame(requests.sFrameToLoad, true, requests.iTransitionNumber,
                                requests.dTransitionDuration);
            } else {
                game_.OpenFrame(requests.sFrameToLoad, false, 0, 0);
            }
        } else if (record_.GoToFrameOn) {
            CloseDialogueUnlessKept();
            result = kNewFrame;
            OpenWithRecordTransition(record_.FrameToGoTo);
        } else if (record_.GoBack && history.ListCount() > 1) {
            CloseDialogueUnlessKept();
            history.RemoveItem(history.ListCount() - 1);
            result = kNewFrame;
            OpenWithRecordTransition(history.List(history.ListCount() - 1));
        }
    }

    void AfterNoFrameChange() {
        game_.StartTimedEvents();
        if (game_.VBScriptAction.bPopupLoadGame)
            game_.ShowLoadGameWindow(false);
        else if (game_.VBScriptAction.bPopupSaveGame)
            game_.ShowSaveGameWindow();
    }

    Game &game_;
    const int16_t areaIndex_;
    const int16_t objectIndex_;
    const bool doNotQuitDialogue_;
    const unsigned generation_;
    ActionRecord record_;
};

void ActionInterpreter::MakeActionAndConsequences(int16_t AreaIndex, int16_t ObjectIndex,
                                                  bool bDoNotQuitDialogue) {
    const int16_t result = MakeAction(AreaIndex, ObjectIndex, bDoNotQuitDialogue);
    game_.StopOneTimeVideoPlayer();
    if (result == kQuit) game_.StartUnloading();
}

int16_t ActionInterpreter::MakeAction(int16_t AreaIndex, int16_t ObjectIndex, bool bDoNotQuitDialogue) {
    game_.StopMovie = true;
    UserClicked = true;
    EverythingStopped = false;
    // Hotspots count from 1: a lower number names no record.
    if (AreaIndex < 1) return kDone;
    Run run(game_, AreaIndex, ObjectIndex, bDoNotQuitDialogue);
    try {
        run.Execute();
    } catch (const std::exception &error) {
        if (!EverythingStopped)
            ShowErrorBox(QStringLiteral(" Unable to make the action associated with the hotspot #") +
                         QString::number(AreaIndex) + QStringLiteral(". ") + ErrorDescription(error));
    }
    return run.result;
}
