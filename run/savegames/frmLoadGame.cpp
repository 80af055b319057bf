#include "savegames/frmLoadGame.h"

#include "common/DialogControls.h"
#include "common/ErrorBox.h"
#include "common/GameState.h"
#include "common/WaitSeconds.h"
#include "core/FrameNavigator.h"
#include "core/MenuDisplay.h"
#include "forms/BusyPointer.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGameWindowLayout.h"
#include "savegames/SavedGamesFolder.h"
#include "window/DisplayModes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The arrow with the hourglass for as long as a load runs; set once and
// taken back exactly once, whichever way the load ends.
class LoadPointer {
public:
    LoadPointer() { forms::setScreenPointer(forms::ScreenPointer::ArrowAndHourglass); }
    ~LoadPointer() { forms::setScreenPointer(forms::ScreenPointer::Default); }
    LoadPointer(const LoadPointer &) = delete;
    LoadPointer &operator=(const LoadPointer &) = delete;
};

namespace {

constexpr int kClientWidth = 4080;
constexpr int kClientHeight = 3852;

using W = frmLoadGame;
const DialogControl<frmLoadGame> kControls[] = {
    {ControlIn<&W::List1>, "List1", 120, 120, 3855, 2736, kPlainControl, std::nullopt, nullptr,
     &W::List1_DblClick},
    {ControlIn<&W::Label1>, "Label1", 120, 3000, 3855, 495, kWordWrap, UiText::kLoadInstruction},
    {ControlIn<&W::Command2>, "Command2", 1680, 3360, 1095, 375, kDefaultButton, UiText::kLoadButton,
     &W::Command2_Click},
    {ControlIn<&W::Command1>, "Command1", 2880, 3360, 1095, 375, kPlainControl, UiText::kCancel,
     &W::Command1_Click},
};

// The pauses of a load, in seconds: the screen settles between its steps.
constexpr double kAfterHidingTheGame = 0.3;
constexpr double kAfterTheResolution = 0.3;
constexpr double kAfterTheReset = 0.5;
constexpr double kBeforeTheStartScript = 0.2;
constexpr double kAfterShowingTheGame = 0.2;
constexpr double kAfterOpeningTheFrame = 0.3;
constexpr double kBeforeTheDefaultPointer = 0.3;

void Pause(const GameState &state, double seconds) {
    forms::processPendingEvents();
    WaitSeconds(state, seconds, false);
}

// A script may ask for a resolution for loaded games of a project that skips
// the welcome screen; otherwise the welcome window's offer counts.
void ChangeResolutionForTheLoad(frmLoadGame &window, const GameState &state, SavedGames::Links &links) {
    if (ProjectInformation.SkipWelcomeScreen) {
        if (state.LoadGameResolutionIndex != 0) ChangeResolutionByIndex(state.LoadGameResolutionIndex);
        return;
    }
    if (ProjectInformation.OfferResolutionChange != 1 || !links.WelcomeResolutionChecked()) return;
    window.hide();
    links.HideWelcomeWindow();
    ChangeResolutionByIndex(static_cast<int16_t>(ProjectInformation.ProjectResolutionIndex + 1));
}

// The steps of a load after its window closed.
void ContinueLoadedGame(const SavedGames::Services &game, const QString &resumeFrame) {
    game.state.CurrentFrameName = resumeFrame;
    Pause(game.state, kBeforeTheStartScript);
    // The game-start script runs again, as at a new game, and already sees
    // the frame the game resumes on.
    game.links.ExecuteOnLoadVBScript();
    game.gameArea.show();
    Pause(game.state, kAfterShowingTheGame);
    game.frames.OpenFrame(game.state.CurrentFrameName, false, 0, 0);
    Pause(game.state, kAfterOpeningTheFrame);
    game.gameWindow.show();
    game.menus.HideMenus();
    game.state.LoadGameCancelled = false;
    if (!ProjectInformation.SkipWelcomeScreen) game.links.HideWelcomeWindow();
    Pause(game.state, kBeforeTheDefaultPointer);
}

} // namespace

frmLoadGame::frmLoadGame(const SavedGames::Services &game, QWidget *parent) : QDialog(parent), game_(game) {
    setObjectName(QStringLiteral("frmLoadGame"));
    setModal(true);
    BuildDialogControls<frmLoadGame>(*this, kControls);
    MakeSavedGameToolWindow(*this, kClientWidth, kClientHeight);
}

frmLoadGame::~frmLoadGame() = default;

void frmLoadGame::Form_Load() {
    setWindowTitle(UiStrings[UiText::kLoadTitle]);
    ApplyDialogCaptions<frmLoadGame>(*this, kControls);
    entries_ = FillSavedGamesList(*List1);
}

void frmLoadGame::Command2_Click() {
    setEnabled(false);
    const int row = List1->currentRow();
    if (row < 0 || row >= entries_.size() || !List1->currentItem()->isSelected()) {
        forms::MsgBox(UiStrings[UiText::kPleaseSelectSomething], forms::vbInformation,
                      UiStrings[UiText::kLoadTitle]);
        setEnabled(true);
        return;
    }
    LoadSelectedGame(entries_[row]);
}

void frmLoadGame::LoadSelectedGame(const SavedGameEntry &entry) {
    const QString shownPath = SavedGamesFolderForListing() + entry.name + QStringLiteral(".sav");
    try {
        // The whole file is read before anything of the running game changes.
        const SavedGame saved = ReadSavedGameFile(entry.path);
        game_.links.LoadGameWindow();
        game_.gameArea.hide();
        pointer_ = std::make_unique<LoadPointer>();
        Pause(game_.state, kAfterHidingTheGame);
        ChangeResolutionForTheLoad(*this, game_.state, game_.links);
        Pause(game_.state, kAfterTheResolution);
        game_.links.ResetAll(bLoadedFromTheGame);
        Pause(game_.state, kAfterTheReset);
        RestoreSavedGame(game_.parts, saved);
        resumeFrame_ = GetResumeLocation(saved.frameName);
        loaded_ = true;
        accept();
    } catch (const std::exception &error) {
        pointer_.reset();
        ShowErrorBox(QStringLiteral(" Unable to load '") + shownPath + QStringLiteral("'.\n\n") +
                     ErrorDescription(error));
        setEnabled(true);
    }
}

void frmLoadGame::Command1_Click() {
    reject();
}

void frmLoadGame::reject() {
    game_.state.LoadGameCancelled = true;
    QDialog::reject();
}

void frmLoadGame::List1_DblClick() {
    Command2_Click();
}

QString frmLoadGame::GetResumeLocation(const QString &sFrameName) {
    return ::GetResumeLocation(sFrameName);
}

std::unique_ptr<LoadPointer> frmLoadGame::takeLoadPointer() {
    return std::move(pointer_);
}

void SavedGames::RunLoadGameWindow(bool bLoadedFromTheGame) {
    QString resumeFrame;
    std::unique_ptr<LoadPointer> pointer;
    {
        frmLoadGame window(services_);
        window.Form_Load();
        window.bLoadedFromTheGame = bLoadedFromTheGame;
        // Hiding the window for a resolution change ends its loop too, so the
        // load itself tells whether a game was loaded.
        window.exec();
        if (!window.loaded()) return;
        resumeFrame = window.resumeFrame();
        pointer = window.takeLoadPointer();
    }
    ContinueLoadedGame(services_, resumeFrame);
}
