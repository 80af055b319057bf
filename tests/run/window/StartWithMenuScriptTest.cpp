// The Start button of a windowed game that offers the display-mode change and
// replaces its menus by a script: the change lays the game window out before
// the window's load has made the script engine. A program of its own, so that
// the one game window is still unloaded when the test starts.
#include "FakeDisplay.h"
#include "GameFolderBuilder.h"

#include "forms/MessageBoxRecorder.h"
#include "forms/Twips.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/GameWindowHandover.h"
#include "media/FakeSoundPlayer.h"
#include "media/SoundPlayerInterface.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"
#include "window/DisplayModes.h"
#include "window/WindowModes.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

const QString kMenuScriptBox = QStringLiteral("the menu script ran");

TEST(StartWithMenuScriptTest, TheMenuScriptWaitsForTheScriptEngine) {
    forms::overrideTwipsPerPixel(15);
    media::setSoundPlayerFactory([] { return std::make_unique<media::FakeSoundPlayer>(); });
    forms::MessageBoxRecorder boxes;

    fixture::GameFolderBuilder builder;
    fixture::GeneralFile general;
    general.ProjectName = QStringLiteral("StartWithMenuScriptTest");
    general.ProjectResolutionIndex = 0;
    general.OfferResolutionChange = 1;
    general.WindowedMode = true;
    general.UseCustomMenuScript = true;
    general.CustomMenuScript = QStringLiteral("MsgBox \"") + kMenuScriptBox + QStringLiteral("\"");
    builder.writeGeneral(general);
    builder.writeVariables({});
    fixture::FrameFile start;
    start.BackgroundKind = fixture::variant(0);
    start.Background = fixture::variant("0");
    builder.writeFrame(general.StartFrameName, start);
    ClearProjectFolders();
    SetProjectFolders(builder.folder());
    SetDefaultTexts(false);
    ASSERT_TRUE(LoadProjectInformation());

    // A 1280 x 1024 desktop: the 640 x 480 game offers the change.
    auto display = std::make_shared<FakeDisplayState>();
    display->stored = {1280, 1024, 32, 60};
    display->desktop = QSize(1280, 1024);
    UseDisplayBackEnd(std::make_unique<FakeDisplay>(display));
    SaveDisplayMode();

    Game &game = Game::instance();
    ASSERT_FALSE(game.IsLoaded());
    GameParts::windowModes(game).SettlePause = [] {};
    InstallGameWindowHandover();

    frmWelcome welcome;
    welcome.Form_Load();
    ASSERT_FALSE(welcome.chkResolution->isHidden());
    welcome.ClickButton(0);

    EXPECT_EQ(display->desktop, QSize(640, 480));
    EXPECT_TRUE(game.IsLoaded());
    // The new-game reset's layout ran the script, once, on the loaded window.
    QStringList prompts;
    for (const forms::RecordedBox &box : boxes.boxes())
        prompts << box.prompt;
    EXPECT_EQ(prompts, QStringList{kMenuScriptBox});

    game.hide();
    StartNewGameHandover = nullptr;
    LoadGameHandover = nullptr;
    DisplayModeChanger = nullptr;
    UseDisplayBackEnd(nullptr);
    ClearProjectFolders();
}

} // namespace
