// Start on the welcome window of a fixture game: the start frame shows with
// its hotspots in place, and its frame timer moves on to the second frame.
#include "EngineTestGame.h"
#include "ManualClock.h"

#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/GameWindowHandover.h"
#include "menus/GameMenus.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

using EndToEndTest = EngineTest;

TEST_F(EndToEndTest, StartShowsTheStartFrameAndItsTimerMovesOn) {
    ManualClock clock;
    fixture::GeneralFile project;
    project.StartFrameName = "Start";
    project.OfferResolutionChange = 0;
    project.InventoryEnabled = false;
    builder->writeGeneral(project);
    builder->writePicture("Frames\\start.png", QSize(640, 480), Qt::blue);
    builder->writePicture("Areas\\lamp.png", QSize(40, 30), Qt::red);
    builder->writePicture("Areas\\spin.gif", QSize(20, 20), Qt::green);
    fixture::FrameFile start;
    start.Background = fixture::variant("start.png");
    start.FrameTimerOn = true;
    start.FrameTimerDelay = fixture::variant(0.5);
    start.FrameTimerTarget = "Second";
    builder->writeFrame("Start", start);
    Hotspot lamp;
    lamp.left = 98 * 15, lamp.top = 78 * 15, lamp.width = 48 * 15, lamp.height = 38 * 15;
    lamp.picture = true, lamp.pictureFile = "lamp.png";
    Hotspot spin;
    spin.left = 298 * 15, spin.top = 198 * 15, spin.animated = true, spin.picture = true;
    spin.pictureFile = "spin.gif";
    writeHotspots("Start", {lamp, spin});
    writeColourFrame("Second", 0x00FFFF); // yellow: red 255, green 255

    ClearProjectFolders();
    SetProjectFolders(builder->folder());
    InstallGameWindowHandover();
    auto welcome = std::make_unique<frmWelcome>();
    welcome->Form_Load();
    ASSERT_TRUE(welcome->isVisible());
    welcome->ClickButton(0);

    EXPECT_FALSE(welcome->isVisible());
    ASSERT_TRUE(game().isVisible());
    EXPECT_EQ(game().CurrentFrameName, "Start");
    // The game area starts below the menu bar of the window.
    const int top = GameParts::menus(game()).MenuBarHeight();
    EXPECT_GT(top, 0);
    const QImage shot = game().grab().toImage();
    EXPECT_EQ(shot.size(), QSize(640, 480 + top));
    EXPECT_EQ(shot.pixelColor(5, top + 5), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(100, top + 80), QColor(Qt::red));  // the lamp's top-left
    EXPECT_EQ(shot.pixelColor(139, top + 109), QColor(Qt::red)); // its bottom-right
    EXPECT_EQ(shot.pixelColor(140, top + 110), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(310, top + 210), QColor(Qt::green));

    // Half a second on the frame's timer: not a moment sooner.
    clock.advance(499ms);
    EXPECT_EQ(game().CurrentFrameName, "Start");
    clock.advance(1ms);
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(game().grab().toImage().pixelColor(5, top + 5), QColor(Qt::yellow));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();

    StartNewGameHandover = nullptr;
    game().Timer1()->setEnabled(false);
}

} // namespace
