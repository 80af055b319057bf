#include "WindowTestGame.h"

#include "game/Game.h"
#include "game/GameParts.h"
#include "game/GameWindowHandover.h"
#include "menus/GameMenus.h"
#include "window/DisplayModes.h"
#include "window/WindowModes.h"

void WindowTest::SetUp() {
    EngineTest::SetUp();
    // A project without menus: the client area is the game area alone unless
    // a test shows the menu bar.
    general.DisableMenus = true;
    useProject(general);
    GameParts::menus(game()).Load();
    WindowModes &modes = GameParts::windowModes(game());
    realPause_ = modes.SettlePause;
    modes.SettlePause = [this] { pauses.push_back(forms::screenPointer()); };
    InstallDisplayModeChanger();
    useDesktop(1280, 1024);
}

void WindowTest::TearDown() {
    GameParts::windowModes(game()).SettlePause = realPause_;
    DisplayModeChanger = nullptr;
    UseDisplayBackEnd(nullptr);
    GameDisplayWidth = GameDisplayHeight = 0;
    EngineTest::TearDown();
}

void WindowTest::useDesktop(int width, int height, int frequency,
                            std::vector<display::DisplayModeRecord> modes) {
    display->stored = {width, height, 32, frequency};
    display->desktop = QSize(width, height);
    display->modes = std::move(modes);
    UseDisplayBackEnd(std::make_unique<FakeDisplay>(display));
    SaveDisplayMode();
    GameDisplayWidth = GameDisplayHeight = 0;
}
