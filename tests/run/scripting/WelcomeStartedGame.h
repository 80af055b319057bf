#pragma once

#include "EngineTestGame.h"

#include "game/Game.h"
#include "game/GameWindowHandover.h"
#include "project/ProjectFolders.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

#include <memory>

// The fixture game folder played as a player starts it: the welcome window
// is loaded from the folder and its Start button pressed.
class WelcomeStartedGameTest : public EngineTest {
public:
    // Starts the game from the welcome window of the fixture game.
    void startFromWelcome() {
        ClearProjectFolders();
        SetProjectFolders(builder->folder());
        InstallGameWindowHandover();
        welcome = std::make_unique<frmWelcome>();
        welcome->Form_Load();
        ASSERT_TRUE(welcome->isVisible());
        welcome->ClickButton(0);
        ASSERT_TRUE(game().isVisible());
    }
    void TearDown() override {
        StartNewGameHandover = nullptr;
        welcome.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<frmWelcome> welcome;
};
