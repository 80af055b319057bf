// One item dropped on another: the combination file of the two names decides
// which of them go, which item comes and which script runs.
#include "ActionFixtures.h"
#include "InventoryTestGame.h"

#include "engine/GameInput.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "inventory/Inventory.h"

#include <QTest>

namespace {

using fixture::Value;
using fixture::Values;

class ItemCombinationTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        builder->writeVariables({"Counter"});
        // The game is reset once the variables file is written, so that it starts with "Counter"
        // declared.
        resetGame();
        const QStringList items = {"rope", "hook", "key", "knot", "lamp"};
        for (const QString &name : items)
            writeItem(name, Qt::gray);
    }
    void TearDown() override {
        // Items count from 1, so 0 means that none is dragged. A drop can leave the index set, as
        // the one on a hotspot does.
        inventory().DraggedItemIndex = 0;
        InventoryTest::TearDown();
    }
    void writeCombination(const QString &dragged, const QString &target, const Values &values) {
        builder->writeValues("Areas\\" + dragged + "_on_" + target + ".drg", values);
    }
    // Item `dragged` dropped on item `target`, as the drag ends.
    void combine(int dragged, int target) {
        // The dragged item is told twice, as the index and as the source control. Both have to
        // name the same item.
        inventory().DraggedItemIndex = static_cast<int16_t>(dragged);
        inventory().PickedObject_DragDrop(static_cast<int16_t>(target), &item(dragged));
    }
    int16_t counter() { return game().GetVariableValue("Counter"); }
};

// One row of the table: the combination file's values, the items expected afterwards and the
// counter. A row that leaves the counter out expects 0, which also shows that no script changed
// it.
struct CombinationCase {
    const char *label;
    Values file;
    QStringList after;
    int16_t counter = 0;
};

class Combinations : public ItemCombinationTest, public ::testing::WithParamInterface<CombinationCase> {};

// Each row starts from rope, hook and key, with the rope (1) dropped on the hook (2). The key
// takes no part and shows that the other items stay.
TEST_P(Combinations, RopeOnHook) {
    writeCombination("rope", "hook", GetParam().file);
    give({"rope", "hook", "key"});
    combine(1, 2);
    EXPECT_EQ(names(), GetParam().after);
    EXPECT_EQ(counter(), GetParam().counter);
    EXPECT_TRUE(errorSentences().isEmpty());
}

// The script's switch and text follow three values newer files hold.
Values withScript(Values four, const Value &on, const QString &script) {
    // The four values are remove dragged, remove target, give, and the given item's name. {1, 0,
    // 0, ""} with the switch off becomes {1, 0, 0, "", 0, 0, 0, false, script}, nine values in
    // all.
    four.insert(four.end(), {0, 0, 0, on, script});
    return four;
}

// Removals come before the gift: {1, 0, 1, "rope"} takes the rope from the front and adds it again
// behind the key. A flag of 2, True or -1 does not count as 1. In a script, |lamp| stands for a
// quoted name.
INSTANTIATE_TEST_SUITE_P(
    Table, Combinations,
    ::testing::Values(
        CombinationCase{"RemoveDragged", {1, 0, 0, ""}, {"hook", "key"}},
        CombinationCase{"RemoveTarget", {0, 1, 0, ""}, {"rope", "key"}},
        CombinationCase{"RemoveBoth", {1, 1, 0, ""}, {"key"}},
        CombinationCase{"GiveAnItem", {0, 0, 1, "knot"}, {"rope", "hook", "key", "knot"}},
        CombinationCase{"BothMakeANewItem", {1, 1, 1, "knot"}, {"key", "knot"}},
        CombinationCase{"GiveTheItemItRemoves", {1, 0, 1, "rope"}, {"hook", "key", "rope"}},
        CombinationCase{"FlagsCountOnlyWhenOne", {2, true, -1, "knot"}, {"rope", "hook", "key"}},
        CombinationCase{
            "Script", withScript({0, 0, 0, ""}, true, "Counter.Value = 7"), {"rope", "hook", "key"}, 7},
        CombinationCase{
            "ScriptSwitchedOff", withScript({1, 0, 0, ""}, false, "Counter.Value = 7"), {"hook", "key"}},
        CombinationCase{"ScriptQuotes",
                        withScript({0, 0, 0, ""}, true, "Action.AddItem |lamp|, True"),
                        {"rope", "hook", "key", "lamp"}}),
    [](const auto &info) { return std::string(info.param.label); });

// Removing the hook (2) moves the lamp from 5 to 4, so a target index kept from before the removal
// would miss it. In the opposite direction, removing the lamp (5) leaves the hook at 2. Both must
// end with the same three items.
TEST_F(ItemCombinationTest, TheTargetMovesDownWhenTheDraggedItemBeforeItGoes) {
    writeCombination("hook", "lamp", {1, 1, 0, ""});
    writeCombination("lamp", "hook", {1, 1, 0, ""});
    give({"rope", "hook", "key", "knot", "lamp"});
    combine(2, 5);
    EXPECT_EQ(names(), QStringList({"rope", "key", "knot"}));
    resetGame();
    give({"rope", "hook", "key", "knot", "lamp"});
    combine(5, 2);
    EXPECT_EQ(names(), QStringList({"rope", "key", "knot"}));
    EXPECT_TRUE(errorSentences().isEmpty());
}

TEST_F(ItemCombinationTest, AnItemDroppedOnItselfDoesNothing) {
    // The file exists and all its flags are set, so an unchanged inventory comes from the item
    // being its own target and not from a lack of instructions.
    writeCombination("hook", "hook", {1, 1, 1, "knot"});
    give({"rope", "hook"});
    combine(2, 2);
    EXPECT_EQ(names(), QStringList({"rope", "hook"}));
}

TEST_F(ItemCombinationTest, OnlyTheDraggedOnTargetFileCountsAndNoneIsQuiet) {
    writeCombination("rope", "hook", {1, 1, 0, ""});
    give({"rope", "hook"});
    // Hook on rope would need hook_on_rope.drg, which was not written. The file for the opposite
    // direction must not stand in for it.
    combine(2, 1);
    EXPECT_EQ(names(), QStringList({"rope", "hook"}));
    combine(1, 2);
    EXPECT_EQ(game().ObjectsCount, 0);
    // Key and knot now hold the places 1 and 2 that rope and hook had, so the same indexes must
    // lead to another file name, and to no file.
    give({"key", "knot"});
    combine(1, 2);
    EXPECT_EQ(names(), QStringList({"key", "knot"}));
    EXPECT_TRUE(errorSentences().isEmpty());
}

TEST_F(ItemCombinationTest, OnlyADraggedItemCombines) {
    writeCombination("rope", "hook", {1, 1, 0, ""});
    give({"rope", "hook"});
    QWidget other;
    other.setObjectName("Area");
    // The index and the file would allow this combination. The source, a plain widget instead of
    // an item control, is what has to stop it.
    inventory().DraggedItemIndex = 1;
    inventory().PickedObject_DragDrop(2, &other);
    EXPECT_EQ(names(), QStringList({"rope", "hook"}));
}

TEST_F(ItemCombinationTest, AnUnreadableFileShowsItsBoxAndKeepsWhatWasDone) {
    // The first file fails at its first value, before anything is done. The second holds a
    // readable 1 and then ends, so its removal is carried out before the error.
    writeCombination("rope", "hook", {Value::raw("sticky")});
    writeCombination("hook", "key", {1});
    give({"rope", "hook", "key"});
    combine(1, 2);
    EXPECT_EQ(names(), QStringList({"rope", "hook", "key"}));
    // The failed attempt removed nothing, so hook and key are still at 2 and 3.
    combine(2, 3);
    EXPECT_EQ(names(), QStringList({"rope", "key"})) << "the dragged item went before the file ended";
    EXPECT_EQ(errorSentences(), QStringList(2, " Unable to combine items."));
}

TEST_F(ItemCombinationTest, AScriptsFrameRequestOpensTheFrameAfterIt) {
    writeColourFrame("Room");
    writeColourFrame("Workshop");
    game().OpenFrame("Room", false, 0, 0);
    writeCombination("rope", "hook", withScript({0, 0, 0, ""}, true, "Action.GoToFrame |Workshop|"));
    give({"rope", "hook"});
    combine(1, 2);
    EXPECT_EQ(game().CurrentFrameName, "Workshop");
}

TEST_F(ItemCombinationTest, AScriptThatHaltsTheGameEndsTheCombinationQuietly) {
    // The flag that removes the rope is set as well, to show that the removal is done before the
    // script halts the game.
    writeCombination("rope", "hook", withScript({1, 0, 0, ""}, true, "Action.StopEverything"));
    give({"rope", "hook"});
    combine(1, 2);
    // The halt hid the game area.
    game().EverythingStopped = false;
    game().PictureBox->show();
    EXPECT_EQ(names(), QStringList({"hook"}));
    // Only a message about combining would be wrong here, so the other sentences are filtered out.
    EXPECT_TRUE(errorSentences().filter("combine").isEmpty());
}

// The player's own mouse: a press on an item in the bar, a move and a release
// over another item or over a hotspot.
class ItemDragTest : public ItemCombinationTest {
protected:
    void SetUp() override {
        ItemCombinationTest::SetUp();
        builder->writeVariables({"Counter", "door"});
        // The variable list was written again with "door" added, so the game is reset a second
        // time to take it in.
        resetGame();
        writeColourFrame("Room");
        Hotspot door;
        door.left = 100 * 15, door.top = 200 * 15, door.width = 60 * 15, door.height = 40 * 15;
        writeHotspots("Room", {door});
        fixture::ActionRecordValues opens;
        opens.variableChangeOn = 1;
        opens.variableName = "door";
        opens.setToOne = 1;
        // The hotspot's own action record is left at its defaults. "door" can then become 1 only
        // through the record for the rope on hotspot 1, kept as 1_rope.drg.
        fixture::writeHotspotActions(*builder, "Room", {fixture::ActionRecordValues{}});
        fixture::writeItemActions(*builder, "Room", {{"1_rope.drg", opens}});
        game().show();
        game().OpenFrame("Room", false, 0, 0);
        give({"rope", "hook"});
        game().ShowInventory();
    }
    // The press lands in the middle of the 32 x 32 icon. `at` is measured from the corner of `to`,
    // the widget that gets both the move and the release.
    void drag(QWidget *from, QWidget *to, QPoint at) {
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(16, 16));
        QTest::mouseMove(to, at);
        QTest::mouseRelease(to, Qt::LeftButton, {}, at);
    }
};

TEST_F(ItemDragTest, AnItemDroppedOnAnotherCombinesThem) {
    writeCombination("rope", "hook", {1, 1, 1, "knot"});
    drag(&item(1), &item(2), QPoint(16, 16));
    EXPECT_EQ(names(), QStringList({"knot"}));
}

TEST_F(ItemDragTest, AnItemDroppedOnAHotspotRunsItsItemAction) {
    drag(&item(1), &game().Area().at(1), QPoint(20, 20));
    EXPECT_EQ(game().GetVariableValue("door"), 1);
    // The item action leaves the index at the rope, which is why TearDown sets it back to 0.
    EXPECT_EQ(inventory().DraggedItemIndex, 1);
}

} // namespace
