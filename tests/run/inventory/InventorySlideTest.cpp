// The bar's slide: down and up, at once when the project does not animate
// it, a new direction taken by a running slide, the pick-up that pins it down
// until its timer fires, a slide on a fast event loop, and what the screen
// shows of it.
#include "InventoryTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "project/ProjectInformation.h"

#include <QTest>
#include <QTimer>

namespace {

// The frame's grey, as a colour number (blue x 65536 + green x 256 + red).
constexpr int kFrameGreyNumber = 128 * 65536 + 128 * 256 + 128;
const QColor kFrameGrey(128, 128, 128);

class InventorySlideTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        writeItem("rope", Qt::red);
        writeItem("hook", Qt::green);
        writeItem("key", Qt::blue);
    }
    bool barDown() { return barTop() == 0; }
    bool barUp() { return barTop() == -barHeight(); }
};

TEST_F(InventorySlideTest, TheBarSlidesDownAndBackUp) {
    give({"rope"});
    ASSERT_TRUE(barUp());
    const double started = clockSeconds();
    game().ShowInventory();
    EXPECT_TRUE(barDown());
    EXPECT_TRUE(GameParts::inventory(game()).InventoryShown);
    EXPECT_FALSE(game().InventoryMoving);
    // The slide took about its 0.3 seconds on the test's clock.
    EXPECT_GT(clockSeconds() - started, 0.2);
    game().HideInventory();
    EXPECT_TRUE(barUp());
    EXPECT_FALSE(GameParts::inventory(game()).InventoryShown);
    EXPECT_FALSE(game().InventoryMoving);
}

TEST_F(InventorySlideTest, OnAFastEventLoopTheSlideStillArrives) {
    give({"rope"});
    // Every step measures a hundredth of a millisecond: far less than a twip
    // a step, which a whole-twip position would round away for ever.
    clock.advanceOnEveryReading(std::chrono::microseconds(10));
    const double started = clockSeconds();
    game().ShowInventory();
    EXPECT_TRUE(barDown());
    EXPECT_GT(clockSeconds() - started, 0.2);
    EXPECT_LT(clockSeconds() - started, 1.0);
    const double downAt = clockSeconds();
    game().HideInventory();
    EXPECT_TRUE(barUp());
    EXPECT_LT(clockSeconds() - downAt, 1.0);
}

TEST_F(InventorySlideTest, ABarWithNoHeightStillEndsItsSlide) {
    // A spacing below minus 16 pixels leaves the bar no height, starting
    // below the game area's top edge: a step measured on that height is 0.
    ProjectInformation.InventorySpacingY = -20;
    resetGame();
    ASSERT_EQ(barHeight(), 0);
    const double started = clockSeconds();
    game().HideInventory();
    EXPECT_TRUE(barUp());
    EXPECT_FALSE(game().InventoryMoving);
    EXPECT_LT(clockSeconds() - started, 10.0) << "it ends where it was going after a while";
}

TEST_F(InventorySlideTest, WithoutAnimationTheBarMovesAtOnce) {
    ProjectInformation.InventoryAnimatedShow = false;
    ProjectInformation.InventoryAnimatedHide = false;
    give({"rope"});
    int frames = 0;
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&] { ++frames; });
    counter.start(0);
    game().ShowInventory();
    EXPECT_TRUE(barDown());
    game().HideInventory();
    EXPECT_TRUE(barUp());
    EXPECT_EQ(frames, 0) << "no message ran while the bar moved";
}

TEST_F(InventorySlideTest, ARunningSlideTakesTheNewDirection) {
    give({"rope"});
    int loopsStarted = 0;
    // The mouse leaves the bar while it comes down.
    QTimer::singleShot(0, [&] {
        loopsStarted += game().InventoryMoving ? 0 : 1;
        game().RequestHideInventory();
    });
    game().ShowInventory();
    EXPECT_TRUE(barUp());
    EXPECT_EQ(loopsStarted, 0) << "the request joined the running slide";
    EXPECT_FALSE(GameParts::inventory(game()).InventoryShown);
}

TEST_F(InventorySlideTest, APickUpPinsTheBarDownUntilItsTimerFires) {
    game().AddPickedObject("rope", false);
    EXPECT_TRUE(barDown());
    EXPECT_TRUE(inventory().InventoryPoppedUp);
    EXPECT_TRUE(game().TimerInventory()->Enabled());
    EXPECT_EQ(game().TimerInventory()->Interval(), 2000);
    // The mouse moves over the frame: the bar stays.
    game().RequestHideInventory();
    EXPECT_TRUE(barDown());
    inventory().TimerInventory_Timer();
    EXPECT_FALSE(game().TimerInventory()->Enabled());
    EXPECT_FALSE(inventory().InventoryPoppedUp);
    EXPECT_TRUE(barUp());
}

TEST_F(InventorySlideTest, WithoutAnimatedHidingAPoppedUpBarWaitsForTheMouse) {
    ProjectInformation.InventoryAnimatedHide = false;
    game().AddPickedObject("rope", false);
    inventory().TimerInventory_Timer();
    EXPECT_TRUE(barDown());
    game().RequestHideInventory();
    EXPECT_TRUE(barUp());
}

TEST_F(InventorySlideTest, WhenARightClickTogglesTheBarTheMouseNeverHidesIt) {
    ProjectInformation.RightClickTogglesInventory = true;
    game().AddPickedObject("rope", false);
    inventory().TimerInventory_Timer();
    game().RequestHideInventory();
    EXPECT_TRUE(barDown());
    // Only a click sends it away.
    game().HideInventory();
    EXPECT_TRUE(barUp());
}

TEST_F(InventorySlideTest, TheMouseOnTheHandleBringsTheBarDownAndOverTheFrameSendsItUp) {
    writeColourFrame("Room", kFrameGreyNumber);
    game().show();
    game().OpenFrame("Room", false, 0, 0);
    give({"rope"});
    QTest::mouseMove(inventory().Inventory2, QPoint(5, 5));
    EXPECT_TRUE(barDown());
    QTest::mouseMove(&item(1), QPoint(5, 5));
    EXPECT_TRUE(barDown()) << "the item keeps it down";
    QTest::mouseMove(game().BackImage, QPoint(300, 300));
    EXPECT_TRUE(barUp());
}

TEST_F(InventorySlideTest, AnItemGivenQuietlyLeavesTheBarUp) {
    game().AddPickedObject("rope", true);
    EXPECT_TRUE(barUp());
    EXPECT_FALSE(game().TimerInventory()->Enabled());
}

TEST_F(InventorySlideTest, TheScreenShowsTheThreeItemsInTheBarAndThenTheFrameAgain) {
    writeColourFrame("Room", kFrameGreyNumber);
    game().show();
    game().OpenFrame("Room", false, 0, 0);
    give({"rope", "hook", "key"});
    game().ShowInventory();
    const QImage shown = game().PictureBox->grab().toImage();
    // Each icon's middle: one spacing in, then one cell of 42 pixels each.
    EXPECT_EQ(shown.pixelColor(26, 26), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(68, 26), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(110, 26), QColor(Qt::blue));
    EXPECT_NE(shown.pixelColor(300, 26), kFrameGrey) << "the bar spans the game area";
    EXPECT_EQ(shown.pixelColor(300, 200), kFrameGrey);
    game().HideInventory();
    const QImage hidden = game().PictureBox->grab().toImage();
    for (const QPoint &at : {QPoint(26, 26), QPoint(68, 26), QPoint(110, 26), QPoint(300, 26)})
        EXPECT_EQ(hidden.pixelColor(at), kFrameGrey) << at.x();
}

TEST_F(InventorySlideTest, ABarThatIsDownStaysInFrontOfTheNewFramesHotspots) {
    writeColourFrame("Room", kFrameGreyNumber);
    // An animated hotspot over the whole top of the game area, where the bar
    // is: its picture is a window of its own, made after the bar.
    builder->writePicture("Areas\\wall.gif", QSize(640, 120), Qt::yellow);
    Hotspot wall;
    wall.width = 640 * 15, wall.height = 120 * 15;
    wall.picture = true, wall.animated = true, wall.pictureFile = "wall.gif";
    writeHotspots("Room", {wall});
    game().show();
    give({"rope"});
    game().ShowInventory();
    ASSERT_TRUE(barDown());
    game().OpenFrame("Room", false, 0, 0);
    ASSERT_TRUE(barDown());
    const QImage shown = game().PictureBox->grab().toImage();
    EXPECT_EQ(shown.pixelColor(26, 26), QColor(Qt::red)) << "the item in the bar";
    EXPECT_NE(shown.pixelColor(300, 26), QColor(Qt::yellow)) << "the bar over the hotspot";
    EXPECT_EQ(shown.pixelColor(300, barHeight() + 20), QColor(Qt::yellow)) << "the hotspot below the bar";
    // A press on the bar reaches the bar, not the hotspot under it.
    const QWidget *pressed = game().PictureBox->childAt(300, 26);
    EXPECT_TRUE(pressed == inventory().Inventory1 || inventory().Inventory1->isAncestorOf(pressed));
}

TEST_F(InventorySlideTest, TheFrameCaptureLeavesTheBarOutAndItStaysAway) {
    writeColourFrame("Room", kFrameGreyNumber);
    game().show();
    game().OpenFrame("Room", false, 0, 0);
    give({"rope"});
    game().ShowInventory();
    forms::PictureBox box;
    box.setBorderStyle(0);
    box.resize(640, 480);
    game().CaptureActualFrame(&box);
    EXPECT_EQ(box.Image().pixelColor(26, 26), kFrameGrey);
    EXPECT_TRUE(barUp());
    EXPECT_FALSE(inventory().Inventory2->isHidden()) << "the handle is shown again";
}

TEST_F(InventorySlideTest, AScriptHidesTheBarAndHandleAndShowsTheHandleAgain) {
    give({"rope"});
    game().ShowInventory();
    GameParts::inventory(game()).HideOutOfSight();
    EXPECT_TRUE(barUp());
    EXPECT_TRUE(inventory().Inventory2->isHidden());
    GameParts::inventory(game()).ShowHandle();
    EXPECT_FALSE(inventory().Inventory2->isHidden());
    EXPECT_TRUE(barUp());
}

} // namespace
