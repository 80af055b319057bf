// The project's own pictures of the bar, its handle and its menu button, and
// a game without a bar.
#include "InventoryTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "inventory/Inventory.h"
#include "project/ProjectInformation.h"

#include <cstdint>
#include <limits>

namespace {

// Gives each picture its own size and colour, so that a geometry or a single pixel tells which one
// a control took.
class InventoryGraphicsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        builder->writePicture("Inventory\\bar.png", QSize(640, 20), Qt::cyan);
        builder->writePicture("Inventory\\tab.png", QSize(50, 10), Qt::magenta);
        builder->writePicture("Icons\\menu.png", QSize(40, 40), QColor(255, 128, 0));
    }
    // Names left at "DEFAULT" ask for no picture of the project's own. The settings count only
    // from the reset at the end, so anything else a test changes must be set before this call.
    void useGraphics(const QString &background, const QString &handle = "DEFAULT",
                     const QString &button = "DEFAULT") {
        ProjectInformation.CustomInventoryGraphics = true;
        ProjectInformation.InventoryBackgroundImage = background;
        ProjectInformation.InventoryHandleImage = handle;
        ProjectInformation.InventoryMenuButtonImage = button;
        resetGame();
    }
    forms::ImageControl &background() { return *inventory().Inventory_Background; }
};

TEST_F(InventoryGraphicsTest, NoPictureOfTheProjectMeansNoBackground) {
    // The word counts in either case; an empty name and a file that isn't there end the same way,
    // with no picture at all.
    for (const char *name : {"DEFAULT", "default", "", "missing.png"}) {
        useGraphics(name);
        EXPECT_TRUE(background().isHidden()) << name;
        EXPECT_TRUE(background().Picture().isNull()) << name;
    }
    // The picture named here exists, so only the switched-off flag can keep it away.
    ProjectInformation.CustomInventoryGraphics = false;
    ProjectInformation.InventoryBackgroundImage = "bar.png";
    resetGame();
    EXPECT_TRUE(background().isHidden()) << "only custom graphics bring it";
}

TEST_F(InventoryGraphicsTest, TheBackgroundFollowsTheBarsBottomEdge) {
    useGraphics("bar.png");
    ASSERT_FALSE(background().isHidden());
    // The picture's lower edge lies on the bar's: one row makes the bar 52 high, and 52 - 20 = 32.
    EXPECT_EQ(background().geometry(), QRect(0, 32, 640, 20));
    writeItem("rope", Qt::red);
    // 15 items fill the first row, so the 16th makes the bar 94 high and the picture moves to 94 -
    // 20 = 74.
    QStringList items(16, "rope");
    give(items);
    EXPECT_EQ(background().pos(), QPoint(0, 74));
    // Takes items from the end and leaves one, so the bar is back at one row without ever being
    // empty.
    for (int n = 16; n > 1; --n)
        game().RemovePickedObject(static_cast<int16_t>(n));
    EXPECT_EQ(background().pos(), QPoint(0, 32));
}

TEST_F(InventoryGraphicsTest, TheHandleAndTheMenuButtonTakeTheProjectsPictures) {
    // Brings the menu button into the bar; it is set first because useGraphics does the reset that
    // applies it.
    ProjectInformation.RightClickTogglesInventory = true;
    useGraphics("DEFAULT", "tab.png", "menu.png");
    // The handle takes on the picture's size, it does not scale the picture to its own.
    EXPECT_EQ(inventory().Inventory2->size(), QSize(50, 10));
    EXPECT_EQ(inventory().Inventory2->Picture().pixelColor(5, 5), QColor(Qt::magenta));
    // At the bar's right edge, one spacing in: 640 - 40 - 10.
    EXPECT_EQ(inventory().imgShowMenus->geometry(), QRect(590, 10, 40, 40));
}

TEST_F(InventoryGraphicsTest, WithoutABarTheItemsLieOnTheGameArea) {
    ProjectInformation.InventoryEnabled = false;
    resetGame();
    EXPECT_TRUE(inventory().Inventory1->isHidden());
    EXPECT_TRUE(inventory().Inventory2->isHidden());
    writeItem("rope", Qt::red);
    // The false asks for the usual pick-up, which pops a bar up when there is one, so the bar
    // staying hidden below means something.
    game().AddPickedObject("rope", false);
    // The item becomes a child of the game area itself, yet keeps the grid's first place.
    EXPECT_EQ(item(1).parentWidget(), game().PictureBox);
    EXPECT_EQ(item(1).pos(), QPoint(10, 10));
    // The pick-up pops up no bar.
    EXPECT_TRUE(inventory().Inventory1->isHidden());
    EXPECT_TRUE(inventory().Inventory2->isHidden());
}

// Spacings at either end of a Long put the icons and the menu button far out
// of view, at the toolkit's largest widget size, and the bar grows no
// further; the game goes on without a box.
TEST_F(InventoryGraphicsTest, SpacingsAtTheEndsOfALongPutTheIconsOutOfView) {
    // Qt's limit for a widget's width or height, 2^24 - 1.
    constexpr int kLargestWidgetSize = 16777215;
    ProjectInformation.RightClickTogglesInventory = true;
    writeItem("rope", Qt::red);
    // Both ends are tried because a sum such as spacing + 32 leaves an int's range at the top,
    // while the bottom gives negative places.
    for (const int32_t spacing : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        ProjectInformation.InventorySpacingX = spacing;
        ProjectInformation.InventorySpacingY = spacing;
        resetGame();
        give({"rope"});
        const int expected = spacing > 0 ? kLargestWidgetSize : -kLargestWidgetSize;
        EXPECT_EQ(item(1).pos(), QPoint(expected, expected)) << spacing;
        // Only y is compared: the button's x is counted back from the right edge, so it moves the
        // opposite way.
        EXPECT_EQ(inventory().imgShowMenus->y(), expected) << spacing;
        // The grid works out a negative height for the lowest spacing, but a widget can't be less
        // than 0 high.
        EXPECT_EQ(barHeight(), spacing > 0 ? kLargestWidgetSize : 0) << spacing;
    }
    EXPECT_EQ(boxes->count(), 0);
}

} // namespace
