// The game window's structure and lifetime: its controls and subsystems, its
// load, the close box and the deferred unload; and the members it forwards to
// its subsystems.
#include "game/Game.h"
#include "game/DialoguesLinks.h"
#include "game/FrameCaptureLinks.h"
#include "game/FrameHotspotsLinks.h"
#include "game/GameInputLinks.h"
#include "game/GameLinks.h"
#include "game/GameObject.h"
#include "game/MenusLinks.h"
#include "game/SavedGamesLinks.h"
#include "game/ScriptHostLinks.h"
#include "game/ScriptTimersLinks.h"
#include "game/ServiceLinks.h"

#include "automation/VbError.h"
#include "common/BusyState.h"
#include "common/DisplayMessage.h"
#include "common/MultiColumnsList.h"
#include "common/StopRoutines.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "components/GameComponents.h"
#include "core/AniGifElements.h"
#include "core/ChannelPlayers.h"
#include "core/FrameTexts.h"
#include "core/GameVariables.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "discs/DiscPrompt.h"
#include "effects/RipplingWater.h"
#include "engine/ActionInterpreter.h"
#include "engine/FrameHotspots.h"
#include "engine/FrameOpening.h"
#include "engine/FrameTimer.h"
#include "engine/GameInput.h"
#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/HandlerGuard.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "inventory/Inventory.h"
#include "media/SoundPlayerInterface.h"
#include "media/VideoPlayer.h"
#include "menus/GameMenus.h"
#include "plugins/GamePlugins.h"
#include "pointer/ControlPointer.h"
#include "presentation/FrameCapture.h"
#include "presentation/FrameTransitions.h"
#include "project/MultiCD.h"
#include "project/ProjectInformation.h"
#include "project/ProjectVariables.h"
#include "savegames/SavedGames.h"
#include "scripting/ControlObjects.h"
#include "scripting/ScriptControlArrays.h"
#include "scripting/ScriptHost.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"
#include "vbscript/ScriptControl.h"
#include "video/OneTimeVideo.h"
#include "video/OneTimeVideoControl.h"
#include "window/WindowCanvas.h"
#include "window/WindowModes.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace {

// The unload waits this long after the quit request, so the code that asked
// for it returns first.
constexpr int kUnloadDelayMs = 500;

forms::Timer *NewTimer(QObject *parent, bool enabled, int interval, std::function<void()> handler) {
    auto *timer = new forms::Timer(parent);
    timer->setEnabled(false);
    timer->setInterval(interval);
    timer->setEnabled(enabled);
    timer->onTimer(std::move(handler));
    return timer;
}

int MouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return forms::vbLeftButton;
        case Qt::RightButton: return forms::vbRightButton;
        case Qt::MiddleButton: return forms::vbMiddleButton;
        default: return 0;
    }
}

} // namespace

Game &Game::instance() {
    // Deliberately never deleted: the window outlives every caller, and the
    // program's end takes it along.
    static Game *game = new Game;
    return *game;
}

Game::Game() : QWidget(nullptr), VBScriptAction(*this) {
    setObjectName(QStringLiteral("Game"));
    links_ = std::make_unique<GameLinks>(*this);
    SetWindowScriptObject(GameObject::instance());
    serviceLinks_ = std::make_unique<ServiceLinks>(*this);
    InstallStoppableGame(serviceLinks_.get());
    InstallInGameMessages(serviceLinks_.get());
    discPrompt_ = std::make_unique<DiscPrompt>(*serviceLinks_, *this);
    InstallDiscRequest([this](QString drive, const QString &relative, int16_t cdNumber) {
        return discPrompt_->AskForDisc(std::move(drive), relative, cdNumber);
    });
    // Scripts and the default pointer give controls their pointer by name.
    WatchControlPointers();
    BuildControls();
    // Each subsystem may build its controls inside those of the window, so
    // they come after them.
    variables_ = std::make_unique<GameVariables>();
    soundPlayers_ = std::make_unique<SoundChannelPlayers>(*this, *TimerAudioFade);
    // The hotspots wire each element to the input as they build it.
    inputLinks_ = std::make_unique<GameInputLinks>(*this);
    input_ = std::make_unique<GameInput>(*this, *PictureBox, *this, *soundPlayers_, *inputLinks_);
    hotspotsLinks_ = std::make_unique<FrameHotspotsLinks>(*this);
    hotspots_ =
        std::make_unique<FrameHotspots>(*PictureBox, *this, *this, *variables_, *input_, *hotspotsLinks_);
    frameTimer_ = std::make_unique<FrameTimer>(*this, *this, *soundPlayers_, *links_);
    frameTimer_->Timer1->onTimer([this] { Timer1_Timer(); });
    messageStrip_ = std::make_unique<MessageStrip>(PictureBox);
    TimerMessageBox = messageStrip_->TimerMessageBox;
    frameTexts_ = std::make_unique<FrameTexts>(PictureBox, this, *this,
                                               [this](forms::LabelControl &text) { input_->WireText(text); });
    input_->WireBackImage(*BackImage);
    input_->WireMessageStrip(*messageStrip_);
    rippling_ = std::make_unique<RipplingWater>(*this, *this, *PictureBox, *TimerRipplingWater);
    TimerRipplingWater->onTimer([this] { TimerRipplingWater_Timer(); });
    components_ = std::make_unique<GameComponents>(
        *this, *PictureBox, ComponentsList(), ScriptControl2, VBScriptAction, *links_,
        ExtenderHosting{&ContainerObjectOf, &MoveIntoContainer, &WindowScriptObject});
    const HotspotElements hotspotElements{*hotspots_->Area, *hotspots_->AniGifBox, *hotspots_->AniGif};
    frameCaptureLinks_ = std::make_unique<FrameCaptureLinks>(*this);
    frameCapture_ =
        std::make_unique<FrameCapture>(*this, *PictureBox, *this, *PickedObject, frameTexts_->Text(),
                                       hotspotElements, *rippling_, *frameCaptureLinks_);
    transitions_ = std::make_unique<FrameTransitions>(
        TransitionControls{*this, *PictureBox, *frameTimer_->Timer1, *TimerAudioFade, hotspotElements}, *this,
        *frameCapture_, *components_, ComponentsList(), *messageStrip_, *soundPlayers_, *links_);
    scriptControlArrays_ = std::make_unique<ScriptControlArrays>(
        *this, *PictureBox, [this](int16_t Index) { scriptTimers_->TimerObject_Timer(Index); });
    timedEvents_ = std::make_unique<TimedEvents>(*this, *this, *links_);
    scriptTimersLinks_ = std::make_unique<ScriptTimersLinks>(*this);
    scriptTimers_ = std::make_unique<ScriptTimers>(*scriptTimersLinks_, *this, *this, *links_, VBScriptAction,
                                                   *scriptControlArrays_->TimerObject);
    dialoguesLinks_ = std::make_unique<DialoguesLinks>(*this);
    dialogues_ = std::make_unique<Dialogues>(*PictureBox, *this, *messageStrip_, *links_, RunningHandlers,
                                             *dialoguesLinks_);
    windowModes_ = std::make_unique<WindowModes>(*this, *this, *PictureBox, *links_,
                                                 [this] { return menus_->MenuBarHeight(); });
    inventory_ = std::make_unique<Inventory>(
        Inventory::Services{*this, *PictureBox, *PickedObject, *this, RunningHandlers, *links_, *links_,
                            [this] { return oneTimeVideo_->IsOneTimeVideoPlaying(); }});
    // The menus act on the inventory bar: it is built first.
    menusLinks_ = std::make_unique<MenusLinks>(*this);
    menus_ = std::make_unique<GameMenus>(GameMenus::Services{*this, *this, RunningHandlers, *links_, *links_,
                                                             *variables_, *transitions_, *windowModes_,
                                                             *inventory_, *menusLinks_});
    // Scripts draw on the window below the menu bar: the menus come first.
    canvas_ = std::make_unique<WindowCanvas>(*this, *PictureBox, [this] { return menus_->MenuBarHeight(); });
    // A saved game holds the inventory and the dialogue: they are built first.
    savedGamesLinks_ = std::make_unique<SavedGamesLinks>(*this);
    savedGames_ = std::make_unique<SavedGames>(SavedGames::Services{
        *this, *this, *PictureBox, *frameTimer_->Timer1, *timedEvents_, *scriptTimers_, *links_, *links_,
        SavedGameParts{*this, *variables_, hotspots_->Disappear(), *inventory_, frameTimer_->FramesHistory,
                       *dialogues_},
        *savedGamesLinks_});
    plugins_ = std::make_unique<GamePlugins>();
    // The script host is handed the menus and the plug-ins, so it comes after
    // them.
    scriptHostLinks_ = std::make_unique<ScriptHostLinks>(*this);
    scriptHost_ = std::make_unique<ScriptHost>(*scriptHostLinks_, *this, ScriptControl, VBScriptAction,
                                               VBScriptAction, *links_, frameTimer_->FramesHistory, *menus_,
                                               *plugins_, *savedGames_, *timedEvents_);
    oneTimeVideo_ = std::make_unique<OneTimeVideo>(*this, *PictureBox, *this, *links_);
    // The opening takes part of every subsystem, so it is built after all of
    // them.
    frameOpening_ = std::make_unique<FrameOpening>(FrameOpening::Subsystems{
        .state = *this,
        .gameArea = *PictureBox,
        .audioFadeTimer = *TimerAudioFade,
        .variables = *variables_,
        .sound = *soundPlayers_,
        .texts = *frameTexts_,
        .hotspots = *hotspots_,
        .frameTimer = *frameTimer_,
        .transitions = *transitions_,
        .timedEvents = *timedEvents_,
        .dialogues = *dialogues_,
        .inventory = *inventory_,
        .plugins = *plugins_,
        .rippling = *rippling_,
        .oneTimeVideo = *oneTimeVideo_,
        .requests = VBScriptAction,
        .scripts = *links_,
        .navigator = *links_,
        .disableScriptTimeOut =
            [this] {
                ScriptControl->setTimeout(-1);
                ScriptControl2->setTimeout(-1);
            },
    });
    // Last: the actions reach most of the subsystems above.
    actions_ = std::make_unique<ActionInterpreter>(ActionInterpreter::Services{
        *this, VBScriptAction, *links_, *links_, *links_, *variables_, *soundPlayers_, *TimerAudioFade,
        *hotspots_, frameTimer_->FramesHistory, *PickedObject, *inventory_, *plugins_, *oneTimeVideo_,
        *dialogues_, *timedEvents_, *savedGames_});
}

Game::~Game() {
    // The engines end first, while the subsystems their named objects reach
    // are whole: the Class_Terminate of objects a script still holds runs
    // now, not after the parts it may call are gone.
    for (vbscript::ScriptControl *engine : {ScriptControl.get(), ScriptControl2.get()})
        if (engine && !engine->isRunning()) engine->Reset();
}

void Game::BuildControls() {
    PictureBox = new forms::PictureBox(this);
    PictureBox->setObjectName(QStringLiteral("PictureBox"));
    PictureBox->setBorderStyle(0);

    BackImage = new forms::ImageControl(PictureBox);
    BackImage->setObjectName(QStringLiteral("BackImage"));

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();

    auto *itemTemplate = new forms::ImageControl(this);
    itemTemplate->setObjectName(QStringLiteral("PickedObject"));
    itemTemplate->hide();
    PickedObject = std::make_unique<forms::ControlArray<forms::ImageControl>>(itemTemplate);

    TimerUnloadMe = NewTimer(this, false, 100, [this] { TimerUnloadMe_Timer(); });
    TimerAudioFade = NewTimer(this, false, 100, [this] { TimerAudioFade_Timer(); });
    TimerRipplingWater = NewTimer(this, true, 30, {});
}

void Game::Load() {
    if (!loaded_) Form_Load();
}

void Game::Form_Load() {
    move(0, 0);
    windowModes_->BorderChanger.setClient(this);
    ScriptControl = automation::makeRef<vbscript::ScriptControl>(this);
    ScriptControl2 = automation::makeRef<vbscript::ScriptControl>(this);
    ScriptControl->setLanguage(QString());
    ScriptControl2->setLanguage(QString());
    ScriptControl->setLanguage(QStringLiteral("VBScript"));
    ScriptControl2->setLanguage(QStringLiteral("VBScript"));
    // The language's own CreateObject answers as the scripting object's does.
    const auto createObject = [this](const QString &progId) {
        return VBScriptAction.CreateObject(automation::Variant::fromString(progId));
    };
    ScriptControl->setObjectFactory(createObject);
    ScriptControl2->setObjectFactory(createObject);
    for (int i = 0; i <= kLastPlayer; ++i)
        InitializeMediaPlayerControl(i);
    transitions_->InitTransitionNames();
    oneTimeVideo_->CreatePlayer(NewOneTimeVideoPlayer(oneTimeVideo_->fmeVideoContainer));
    menus_->Load();
    loaded_ = true;
}

MultiColumnsList &Game::ComponentsList() {
    if (!componentsList_) componentsList_ = automation::makeRef<MultiColumnsList>();
    return *componentsList_;
}

void Game::closeEvent(QCloseEvent *event) {
    // The close box asks the player first; only the unload itself closes.
    event->ignore();
    forms::guardHandler("Game.Form_QueryUnload", [this] { mnuExit_Click(); });
}

void Game::mousePressEvent(QMouseEvent *event) {
    forms::guardHandler("Game.Form_MouseDown",
                        [&] { input_->BackgroundMouseDown(MouseButton(event->button())); });
}

void Game::StartUnloading() {
    StopMovie = true;
    UserClicked = true;
    EverythingStopped = true;
    TimerRipplingWater->setEnabled(false);
    TimerUnloadMe->setInterval(kUnloadDelayMs);
    BeginBusy(this);
    TimerUnloadMe->setEnabled(true);
}

void Game::TimerUnloadMe_Timer() {
    // A handler of the window still on the stack (a frame build waiting for a
    // video, say) must return before the window goes: try again next tick.
    if (RunningHandlers.IsHandlerRunning()) return;
    GameHandlerScope running(*this);
    EndBusy(this);
    TimerUnloadMe->setEnabled(false);
    Form_Unload();
}

void Game::Form_Unload() {
    hide();
    forms::processPendingEvents();
    StopMediaAndTimers(*this);
    ResetComponents();
    const std::vector<int> gifs = AniGif().indices();
    for (auto index = gifs.rbegin(); index != gifs.rend() && *index != 0; ++index)
        forms::guardHandler("Game.Form_Unload", [&] { AniGif().unload(*index); });
    windowModes_->RestoreDisplayModeIfChanged();
    windowModes_->BorderChanger.setClient(nullptr);
    loaded_ = false;
    if (ProjectInformation.SkipWelcomeScreen) {
        if (frmWelcome *welcome = WelcomeWindow()) welcome->Unload();
    } else {
        forms::processPendingEvents();
        if (frmWelcome *welcome = WelcomeWindow()) welcome->show();
    }
}

// --- Members forwarded to the subsystems ------------------------------------

VariablesCollection &Game::Variables() {
    return variables_->Variables();
}

VariantCollection &Game::VariablesVariant() {
    return variables_->VariablesVariant();
}

void Game::LoadVariables() {
    variables_->LoadVariables(plugins_->VariableNames());
}

void Game::ChangeVariableValue(const QString &VariableName, int16_t NewValue, bool bNeverInvertValue) {
    variables_->ChangeVariableValue(VariableName, NewValue, bNeverInvertValue);
}

void Game::ChangeVariableVariantValue(const QString &VariableName, const automation::Variant &NewValue) {
    variables_->ChangeVariableVariantValue(VariableName, NewValue);
}

int16_t Game::GetVariableValue(const QString &VariableName) {
    return variables_->GetVariableValue(VariableName);
}

bool Game::DoesIntergerVariableExist(const QString &sVariableName) {
    return variables_->DoesIntergerVariableExist(sVariableName);
}

bool Game::DoesVariantVariableExist(const QString &sVariableName) {
    return variables_->DoesVariantVariableExist(sVariableName);
}

media::SoundPlayerInterface *Game::InitializeMediaPlayerControl(int i) {
    return soundPlayers_->InitializeMediaPlayerControl(i);
}

media::SoundPlayerInterface *Game::GetMediaPlayerControlRef(int i) {
    return soundPlayers_->GetMediaPlayerControlRef(i);
}

void Game::CaptureActualFrame(forms::PictureBox *PicBox) {
    if (!PicBox) throw automation::VbError(automation::errc::kObjectRequired);
    frameCapture_->CaptureActualFrame(*PicBox);
}

void Game::CaptureCurrentFrame(forms::PictureBox *PicBox) {
    if (!PicBox) throw automation::VbError(automation::errc::kObjectRequired);
    frameCapture_->CaptureCurrentFrame(*PicBox);
}

void Game::TransitionStep1(int16_t iTransNumber) {
    transitions_->TransitionStep1(iTransNumber);
}

void Game::TransitionStep2(int16_t iTransNumber, double dTransitionDuration) {
    transitions_->TransitionStep2(iTransNumber, dTransitionDuration);
}

void Game::EnableOrDisableTransitions() {
    transitions_->EnableOrDisableTransitions();
}

void Game::LoadWaveEffectIfAny(const QString &sFrameName) {
    rippling_->LoadWaveEffectIfAny(sFrameName);
}

void Game::TimerRipplingWater_Timer() {
    GameHandlerScope running(*this);
    rippling_->TimerRipplingWater_Timer();
}

void Game::EnableOrDisableEffects() {
    rippling_->EnableOrDisableEffects();
}

void Game::StopAnyWavOrMP3() {
    soundPlayers_->StopAnyWavOrMP3();
}

void Game::PlaySoundChannels(sys::ValueFileReader &file) {
    soundPlayers_->PlaySoundChannels(file);
}

void Game::TimerAudioFade_Timer() {
    GameHandlerScope running(*this);
    soundPlayers_->TimerAudioFade_Timer();
}

void Game::ShowLoadGameWindow(bool bAbortIfATimerIsEnabled) {
    savedGames_->ShowLoadGameWindow(bAbortIfATimerIsEnabled);
}

void Game::ShowSaveGameWindow() {
    savedGames_->ShowSaveGameWindow();
}

VariablesCollection &Game::Disappear() {
    return hotspots_->Disappear();
}

forms::ControlArray<forms::ImageControl> &Game::Area() {
    return *hotspots_->Area;
}

forms::ControlArray<AniGifFrame> &Game::AniGifBox() {
    return *hotspots_->AniGifBox;
}

forms::ControlArray<AniGifPicture> &Game::AniGif() {
    return *hotspots_->AniGif;
}

forms::ControlArray<forms::PictureBox> &Game::LoopingVideoContainer() {
    return *hotspots_->LoopingVideoContainer;
}

void Game::LoadAreas() {
    hotspots_->LoadAreas();
}

void Game::ResetFrameAreas() {
    hotspots_->ResetFrameAreas();
}

void Game::ShowOrNotShowAreas() {
    hotspots_->ShowOrNotShowAreas();
}

int16_t Game::AniGifNewWithIndex(int16_t NewIndex, const QString &FileName, int16_t x, int16_t y,
                                 int16_t Speed) {
    return hotspots_->AniGifNewWithIndex(NewIndex, FileName, x, y, Speed);
}

void Game::AniGifUpdate(int16_t index, const QString &FileName, int16_t Speed) {
    hotspots_->AniGifUpdate(index, FileName, Speed);
}

FramesHistoryList &Game::FramesHistory() {
    return frameTimer_->FramesHistory;
}

forms::Timer *Game::Timer1() {
    return frameTimer_->Timer1;
}

void Game::FramesHistoryAdd(const QString &sFrameName) {
    frameTimer_->FramesHistoryAdd(sFrameName);
}

void Game::Timer1_Timer() {
    GameHandlerScope running(*this);
    frameTimer_->Timer1_Timer();
}

void Game::OpenFrame(QString CurrentFrame, bool bWithTransition, int16_t iTransNumber,
                     double dTransitionDuration) {
    GameHandlerScope running(*this);
    frameOpening_->OpenFrame(std::move(CurrentFrame), bWithTransition, iTransNumber, dTransitionDuration);
}

bool Game::ExecuteVBScript(const QString &sText, bool bResetLastClickPosition) {
    return scriptHost_->ExecuteVBScript(sText, bResetLastClickPosition);
}

void Game::AddCodeToScriptControl(vbscript::ScriptControl &ScriptControlRef, const QString &sStartupCode) {
    scriptHost_->AddCodeToScriptControl(ScriptControlRef, sStartupCode);
}

void Game::ExecuteOnLoadVBScript() {
    scriptHost_->ExecuteOnLoadVBScript();
}

bool Game::ExecuteVBScriptAndConsequences(const QString &sText, bool bResetLastClickPosition) {
    return scriptHost_->ExecuteVBScriptAndConsequences(sText, bResetLastClickPosition);
}

void Game::ExecuteConsequences() {
    scriptHost_->ExecuteConsequences();
}

forms::ControlArray<forms::Timer> &Game::TimerObject() {
    return *scriptControlArrays_->TimerObject;
}

forms::ControlArray<forms::PictureBox> &Game::PicBox() {
    return *scriptControlArrays_->PicBox;
}

forms::ControlArray<forms::ImageControl> &Game::ImgBox() {
    return *scriptControlArrays_->ImgBox;
}

void Game::CenterWindowAndPictureBox() {
    windowModes_->CenterWindowAndPictureBox();
}

void Game::ToggleFullScreen() {
    windowModes_->ToggleFullScreen();
}

void Game::ShowMenus(bool showPopupMenu) {
    menus_->ShowMenus(showPopupMenu);
}

void Game::HideMenus() {
    menus_->HideMenus();
}

void Game::HandleShowHideMenus(int16_t Button) {
    menus_->HandleShowHideMenus(Button);
}

void Game::mnuExit_Click() {
    menus_->mnuExit_Click();
}

void Game::mnuSaveGame_Click() {
    menus_->mnuSaveGame_Click();
}

// WhereToPlay is the game area by the callers' habit; the one-time video has
// its own container over the game area and plays there whatever is named.
void Game::PlayMovieWithStop(const QString &FileName, QWidget *, bool bStretched, int32_t lLeft, int32_t lTop,
                             int32_t lWidth, int32_t lheight) {
    oneTimeVideo_->PlayMovieWithStop(FileName, bStretched, lLeft, lTop, lWidth, lheight);
}

void Game::StopOneTimeVideoPlayer() {
    oneTimeVideo_->StopOneTimeVideoPlayer();
}

void Game::IfVideoIsPausedThenResumeIt() {
    oneTimeVideo_->IfVideoIsPausedThenResumeIt();
}

automation::ObjectRef Game::GetOneTimeVideoPlayerRef() {
    return oneTimeVideo_->GetOneTimeVideoPlayerRef();
}
