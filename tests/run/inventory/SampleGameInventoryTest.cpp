// The sample game's items: the gull gives a feather on the shore, a shell is
// picked up in the rock pool, the feather dropped on the crab runs its item
// action there, and the feather dropped on the shell makes a charm.
#include "InventoryTestGame.h"

#include "core/MessageStrip.h"
#include "engine/GameInput.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "project/ProjectInformation.h"

namespace {

// The hotspots as the game's files number them.
constexpr int16_t kGull = 2;
constexpr int16_t kRockPool = 4;
constexpr int16_t kCrab = 1;
constexpr int16_t kShell = 2;

class SampleGameInventoryTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
        resetGame();
    }
    void TearDown() override {
        game().Timer1()->setEnabled(false);
        inventory().DraggedItemIndex = 0;
        InventoryTest::TearDown();
    }
    QString strip() { return GameParts::messageStrip(game()).LabelMessageBox->Caption(); }
};

TEST_F(SampleGameInventoryTest, TheFeatherAndTheShellMakeACharm) {
    ASSERT_TRUE(ProjectInformation.InventoryEnabled);
    game().StartNewGame();
    ASSERT_EQ(game().CurrentFrameName, "Shore");
    game().AreaClick(kGull, forms::vbLeftButton);
    EXPECT_EQ(names(), QStringList({"Feather"}));
    EXPECT_FALSE(item(1).Picture().isNull());
    game().AreaClick(kRockPool, forms::vbLeftButton);
    ASSERT_EQ(game().CurrentFrameName, "Tidepool");
    game().AreaClick(kShell, forms::vbLeftButton);
    EXPECT_EQ(names(), QStringList({"Feather", "Shell"}));
    EXPECT_TRUE(game().Area().at(kShell).isHidden()) << "the shell is picked up once";
    game().MakeActionAndConsequences(kCrab, 1, false);
    EXPECT_EQ(strip(), "The crab sneezes at the feather and backs under a rock.");
    inventory().DraggedItemIndex = 1;
    inventory().PickedObject_DragDrop(2, &item(1));
    EXPECT_EQ(names(), QStringList({"Charm"}));
    EXPECT_FALSE(item(1).Picture().isNull());
    EXPECT_EQ(strip(), "You tie the feather to the shell: a sea charm.");
    // The gull's own message comes in a box; nothing else does.
    EXPECT_EQ(errorSentences(), QStringList("The gull drops a feather."));
}

} // namespace
