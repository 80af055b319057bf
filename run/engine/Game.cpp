// The game window's structure and lifetime: its controls, its load, the close
// box and the deferred unload.
#include "engine/Game.h"

#include "engine/ActionInterpreter.h"
#include "engine/AniGifElements.h"
#include "engine/FrameTexts.h"
#include "engine/GameInput.h"
#include "engine/MessageStrip.h"
#include "engine/ChannelPlayers.h"
#include "forms/BusyPointer.h"
#include "forms/ControlArray.h"
#include "forms/HandlerGuard.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Timer.h"
#include "media/SoundPlayerInterface.h"
#include "media/VideoPlayer.h"
#include "common/BusyState.h"
#include "startup/GameHandover.h"
#include "common/GlobalFlags.h"
#include "common/MultiColumnsList.h"
#include "project/ProjectInformation.h"
#include "common/StopRoutines.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "startup/frmWelcome.h"
#include "vbscript/ScriptControl.h"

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

// A control-array factory that wires each new element's handlers.
template <typename T>
std::function<T *(const T &)> WiredElements(std::function<void(T &)> wire) {
    return [wire = std::move(wire)](const T &templateElement) {
        T *element = templateElement.cloneSettings();
        wire(*element);
        return element;
    };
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

Game::Game() : QWidget(nullptr) {
    setObjectName(QStringLiteral("Game"));
    BuildControls();
}

Game::~Game() = default;

void Game::BuildControls() {
    input_ = new GameInput(*this);
    actions_ = std::make_unique<ActionInterpreter>(*this);

    PictureBox = new forms::PictureBox(this);
    PictureBox->setObjectName(QStringLiteral("PictureBox"));
    PictureBox->setBorderStyle(0);

    BackImage = new forms::ImageControl(PictureBox);
    BackImage->setObjectName(QStringLiteral("BackImage"));
    input_->WireBackImage(*BackImage);

    frameTexts_ = std::make_unique<FrameTexts>(PictureBox, this,
                                               [this](forms::LabelControl &text) { input_->WireText(text); });

    auto *areaTemplate = new forms::ImageControl(PictureBox);
    areaTemplate->setObjectName(QStringLiteral("Area"));
    areaTemplate->hide();
    Area = std::make_unique<forms::ControlArray<forms::ImageControl>>(
        areaTemplate,
        WiredElements<forms::ImageControl>([this](forms::ImageControl &area) { input_->WireArea(area); }));

    auto *boxTemplate = new AniGifFrame(PictureBox);
    boxTemplate->setObjectName(QStringLiteral("AniGifBox"));
    boxTemplate->hide();
    AniGifBox = std::make_unique<forms::ControlArray<AniGifFrame>>(
        boxTemplate, WiredElements<AniGifFrame>([this](AniGifFrame &box) { input_->WireAniGifBox(box); }));

    auto *gifTemplate = new AniGifPicture(PictureBox);
    gifTemplate->setObjectName(QStringLiteral("AniGif"));
    gifTemplate->hide();
    AniGif = std::make_unique<forms::ControlArray<AniGifPicture>>(
        gifTemplate, WiredElements<AniGifPicture>([this](AniGifPicture &gif) { input_->WireAniGif(gif); }));

    // The inventory items; the inventory bar that holds them comes with the
    // inventory.
    auto *itemTemplate = new forms::ImageControl(this);
    itemTemplate->setObjectName(QStringLiteral("PickedObject"));
    itemTemplate->hide();
    PickedObject = std::make_unique<forms::ControlArray<forms::ImageControl>>(itemTemplate);

    messageStrip_ = std::make_unique<MessageStrip>(PictureBox);

    auto *videoBoxTemplate = new forms::PictureBox(PictureBox);
    videoBoxTemplate->setObjectName(QStringLiteral("LoopingVideoContainer"));
    videoBoxTemplate->setBorderStyle(0);
    videoBoxTemplate->hide();
    LoopingVideoContainer = std::make_unique<forms::ControlArray<forms::PictureBox>>(videoBoxTemplate);

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();

    Timer1 = NewTimer(this, false, 0, [this] { Timer1_Timer(); });
    TimerMessageBox = messageStrip_->TimerMessageBox;
    TimerUnloadMe = NewTimer(this, false, 100, [this] { TimerUnloadMe_Timer(); });
    TimerAudioFade = NewTimer(this, false, 100, {});
    TimerRipplingWater = NewTimer(this, true, 30, {});
}

void Game::Load() {
    if (!loaded_) Form_Load();
}

void Game::Form_Load() {
    move(0, 0);
    // Binding the caption switcher comes with the window modes.
    ScriptControl = automation::makeRef<vbscript::ScriptControl>(this);
    ScriptControl2 = automation::makeRef<vbscript::ScriptControl>(this);
    ScriptControl->setLanguage(QString());
    ScriptControl2->setLanguage(QString());
    ScriptControl->setLanguage(QStringLiteral("VBScript"));
    ScriptControl2->setLanguage(QStringLiteral("VBScript"));
    for (int i = 0; i <= 7; ++i)
        InitializeMediaPlayerControl(i);
    // The one-time video player, the component sinks, the transition names and
    // the menu captions come with their features.
    LoopingVideos.assign(1, nullptr);
    loaded_ = true;
}

media::SoundPlayerInterface *Game::InitializeMediaPlayerControl(int i) {
    MediaPlayers[i] = media::createSoundPlayer();
    MediaPlayers[i]->setEnableContextMenu(false);
    return MediaPlayers[i].get();
}

media::SoundPlayerInterface *Game::GetMediaPlayerControlRef(int i) {
    return i >= 0 && i <= 7 ? MediaPlayers[i].get() : nullptr;
}

VariablesCollection &Game::Variables() {
    if (!variables_) variables_ = automation::makeRef<VariablesCollection>();
    return *variables_;
}

VariantCollection &Game::VariablesVariant() {
    if (!variablesVariant_) variablesVariant_ = automation::makeRef<VariantCollection>();
    return *variablesVariant_;
}

VariablesCollection &Game::Disappear() {
    if (!disappear_) disappear_ = automation::makeRef<VariablesCollection>();
    return *disappear_;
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

forms::ControlArray<forms::LabelControl> &Game::Text() {
    return frameTexts_->Text();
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
    if (IsHandlerRunning()) return;
    GameHandlerScope running(*this);
    EndBusy(this);
    TimerUnloadMe->setEnabled(false);
    Form_Unload();
}

void Game::Form_Unload() {
    hide();
    forms::processPendingEvents();
    StopMediaAndTimers();
    // Removing the run-time components comes with the components.
    const std::vector<int> gifs = AniGif->indices();
    for (auto index = gifs.rbegin(); index != gifs.rend() && *index != 0; ++index)
        forms::guardHandler("Game.Form_Unload", [&] { AniGif->unload(*index); });
    // Restoring the display mode comes with the display modes.
    loaded_ = false;
    if (ProjectInformation.SkipWelcomeScreen) {
        if (frmWelcome *welcome = WelcomeWindow()) welcome->Unload();
    } else {
        forms::processPendingEvents();
        if (frmWelcome *welcome = WelcomeWindow()) welcome->show();
    }
}
