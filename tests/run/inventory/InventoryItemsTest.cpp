// Items given and removed: where they stand in the bar, how the bar grows and
// shrinks, which hotspot gives which item, what a broken item file does, and
// the items a saved game keeps.
#include "InventoryTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "project/ProjectInformation.h"
#include "savegames/SavedGameFile.h"
#include "savegames/SavedGames.h"

#include <QDate>
#include <QFile>

namespace {

using fixture::Value;
using fixture::Values;

// The whole text of the box for a failed pick-up. The icon is empty when the item's file gave no
// name for it.
QString pickUpSentence(const QString &item, const QString &icon) {
    return " Unable to pick up the item named '" + item + "'. The item may be unavailable, or the icon '" +
           icon + "' associated to the item may be corrupt.";
}

// Adds numbered items that can be told apart by colour, so a test sees which icon a control holds
// and not just its name.
class InventoryItemsTest : public InventoryTest {
protected:
    // Items "i1" to "in", each its own shade of grey.
    QStringList writeNumberedItems(int n) {
        QStringList items;
        for (int i = 1; i <= n; ++i) {
            items << "i" + QString::number(i);
            // Item 16 gets grey 128. The shade must stay within 255, so at most 31 items can be
            // written this way.
            writeItem(items.last(), QColor(i * 8, i * 8, i * 8));
        }
        return items;
    }
    // The middle of a 32 pixel icon.
    QColor iconColour(int n) { return item(n).Picture().pixelColor(16, 16); }
};

TEST_F(InventoryItemsTest, ItemsStandInTheGridUnderTheirNames) {
    const QStringList items = writeNumberedItems(16);
    give(items);
    EXPECT_EQ(game().ObjectsCount, 16);
    EXPECT_EQ(names(), items);
    // 640 pixels hold 15 cells of 42: the 16th item opens a second row.
    EXPECT_EQ(item(1).pos(), QPoint(10, 10));
    // The 15th cell starts at 10 + 14 x 42 = 598.
    EXPECT_EQ(item(15).pos(), QPoint(598, 10));
    EXPECT_EQ(item(16).pos(), QPoint(10, 52));
    // One spacing and two rows of 42: 10 + 84 = 94.
    EXPECT_EQ(barHeight(), 94);
    EXPECT_EQ(item(16).toolTip(), "i16");
    EXPECT_EQ(iconColour(16), QColor(128, 128, 128));
    // Dragging needs a picture of its own, which is set along with the icon.
    EXPECT_FALSE(item(16).DragIcon.isNull());
    EXPECT_FALSE(inventory().Inventory2->isHidden());
    // A hidden bar stays out of view as it grows.
    EXPECT_EQ(barTop(), -94);
}

TEST_F(InventoryItemsTest, TheMenuButtonKeepsTheLastColumnFree) {
    ProjectInformation.RightClickTogglesInventory = true;
    // The setting takes effect at the reset, which also lays out the empty bar with its button.
    resetGame();
    ASSERT_FALSE(inventory().imgShowMenus->isHidden());
    // At the bar's right edge, one spacing in: 640 - 32 - 10.
    EXPECT_EQ(inventory().imgShowMenus->pos(), QPoint(598, 10));
    give(writeNumberedItems(16));
    // The free column leaves 14 cells a row, so item 15 opens the second row here, where it would
    // end the first without the button.
    EXPECT_EQ(item(15).pos(), QPoint(10, 52));
    EXPECT_EQ(barHeight(), 94);
    // Items are taken from the end, so each call drops the last place: the second row holds 15 and
    // 16 and goes only when both are gone.
    game().RemovePickedObject(16);
    EXPECT_EQ(barHeight(), 94) << "item 15 still stands in the second row";
    game().RemovePickedObject(15);
    EXPECT_EQ(barHeight(), 52);
}

TEST_F(InventoryItemsTest, RemovalShiftsIconsAndNamesButNotPlaces) {
    writeItem("red", Qt::red);
    writeItem("green", Qt::green);
    writeItem("blue", Qt::blue);
    give({"red", "green", "blue"});
    // Removing the first item moves the others' icons and names down one control, while the
    // controls stay where they are. The last control is then left over and unloaded, which is why
    // number 3 no longer exists.
    game().RemovePickedObject(1);
    EXPECT_EQ(game().ObjectsCount, 2);
    EXPECT_EQ(names(), QStringList({"green", "blue"}));
    EXPECT_EQ(item(1).pos(), QPoint(10, 10));
    EXPECT_EQ(item(2).pos(), QPoint(52, 10));
    EXPECT_EQ(iconColour(1), QColor(Qt::green));
    EXPECT_EQ(iconColour(2), QColor(Qt::blue));
    EXPECT_EQ(item(1).toolTip(), "green");
    EXPECT_FALSE(game().PickedObject->exists(3));
}

TEST_F(InventoryItemsTest, AfterTheLastRemovalTheBarKeepsItsHeight) {
    struct Case {
        bool hideHandleWhenEmpty;
        bool handleShown;
    };
    // The handle setting is tried both ways to show that it decides about the handle alone and
    // leaves the height as it is.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        ProjectInformation.HideInventoryHandleWhenEmpty = c.hideHandleWhenEmpty;
        // Applies the setting and starts the second round with an empty bar.
        resetGame();
        give(writeNumberedItems(16));
        for (int n = 16; n >= 1; --n)
            game().RemovePickedObject(static_cast<int16_t>(n));
        EXPECT_EQ(game().ObjectsCount, 0);
        // An empty bar is as high as one with a single row, 10 + 42, and not 10 or 0.
        EXPECT_EQ(barHeight(), 52);
        EXPECT_EQ(!inventory().Inventory2->isHidden(), c.handleShown);
    }
}

TEST_F(InventoryItemsTest, ANumberOutsideTheItemsRemovesNothing) {
    writeItem("red", Qt::red);
    writeItem("green", Qt::green);
    give({"red", "green"});
    // 0 is the template control that the others are loaded from, 3 is one past the last item and
    // -1 lies below them all. Each one is refused with its own box, hence three sentences.
    for (int16_t wrong : {int16_t(0), int16_t(3), int16_t(-1)})
        game().RemovePickedObject(wrong);
    EXPECT_EQ(names(), QStringList({"red", "green"}));
    EXPECT_TRUE(item(0).Picture().isNull()) << "the template keeps no icon";
    EXPECT_EQ(errorSentences(), QStringList(3, " Unable to remove the item from the inventory."));
}

// One click: the hotspot's number and the items the player should hold afterwards.
struct PickCase {
    const char *label;
    int16_t hotspot;
    QStringList given;
};

// Takes the parameter interface alone, because the fixture already derives from the test base and
// TestWithParam would bring in a second one.
class HotspotItems : public InventoryItemsTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(HotspotItems, GiveTheFirstRecordsItemWhenItsFlagIsOne) {
    writeItem("feather", Qt::white);
    writeItem("shell", Qt::yellow);
    // Eight values stand between the hotspot's number and the flag. They are read past without
    // effect, but leaving one out would shift the flag.
    const Values ignored(8, Value(0));
    auto record = [&](int hotspot, const Value &flag, const QString &name) {
        Values values = {"item", hotspot};
        values.insert(values.end(), ignored.begin(), ignored.end());
        values.push_back(flag);
        // A record whose flag gives nothing may end at the flag. The reader must then not ask for
        // a name, or it would take the next record's first value for one.
        if (!name.isEmpty()) values.push_back(name);
        return values;
    };
    // Hotspot 3 has two records, and the second would give the shell if the search went on after
    // the first. Hotspots 5 and 6 carry a name with a flag that is not 1, so only the flag can
    // hold the item back.
    builder->writeRecords("FramesData\\Room.fm4",
                          {record(1, 1, "feather"), record(2, 0, ""), record(3, 0, ""), record(3, 1, "shell"),
                           record(5, true, "shell"), record(6, 2, "shell")});
    // The frame's name selects the item file, here Room.fm4.
    game().CurrentFrameName = "Room";
    game().PickOrNotPickObject(GetParam().hotspot);
    EXPECT_EQ(names(), GetParam().given);
    EXPECT_TRUE(errorSentences().isEmpty());
}

// Hotspot 4 is missing from the file on purpose: the search then reaches the end of the file,
// which must give neither an item nor a box.
INSTANTIATE_TEST_SUITE_P(Table, HotspotItems,
                         ::testing::Values(PickCase{"FlagOne", 1, {"feather"}}, PickCase{"FlagZero", 2, {}},
                                           PickCase{"OnlyTheFirstRecordCounts", 3, {}},
                                           PickCase{"NoRecord", 4, {}}, PickCase{"TrueIsNotOne", 5, {}},
                                           PickCase{"TwoIsNotOne", 6, {}}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(InventoryItemsTest, AFrameWithoutItemFileGivesNothing) {
    game().CurrentFrameName = "Bare";
    // No file was written for this frame, and that counts as a frame without items, not as an
    // error.
    game().PickOrNotPickObject(1);
    EXPECT_EQ(game().ObjectsCount, 0);
    EXPECT_TRUE(errorSentences().isEmpty());
}

// The item file is looked for at every click: one written while the game
// runs gives its item at the next click, one removed gives nothing again,
// and a folder under its name is no item file.
TEST_F(InventoryItemsTest, AnItemFileWrittenOrRemovedMidGameCountsFromTheNextClick) {
    writeItem("feather", Qt::white);
    game().CurrentFrameName = "Room";
    // The first click finds no file. Had that answer been remembered, the click after the file is
    // written would give nothing.
    game().PickOrNotPickObject(1);
    EXPECT_EQ(game().ObjectsCount, 0);

    Values record = {"item", 1};
    record.insert(record.end(), 8, Value(0));
    record.push_back(1);
    record.push_back("feather");
    builder->writeRecords("FramesData\\Room.fm4", {record});
    game().PickOrNotPickObject(1);
    EXPECT_EQ(names(), QStringList({"feather"}));

    // Without the file this click must add nothing; a reader working from the old contents would
    // give a second feather.
    ASSERT_TRUE(QFile::remove(builder->path("FramesData\\Room.fm4")));
    // Opening a folder as a file would fail with a box, so the folder has to be told apart before
    // that.
    builder->makeFolder("FramesData\\Hall.fm4");
    game().PickOrNotPickObject(1);
    game().CurrentFrameName = "Hall";
    game().PickOrNotPickObject(1);
    EXPECT_EQ(names(), QStringList({"feather"}));
    EXPECT_TRUE(errorSentences().isEmpty());
}

TEST_F(InventoryItemsTest, ARecordCutShortShowsTheProceduresBox) {
    // The record stops after three of its eight middle values, so reading on towards the flag runs
    // past the end of the file.
    builder->writeValues("FramesData\\Room.fm4", {"item", 1, 0, 0, 0});
    game().CurrentFrameName = "Room";
    game().PickOrNotPickObject(1);
    EXPECT_EQ(game().ObjectsCount, 0);
    EXPECT_EQ(errorSentences(),
              QStringList(" Error in the \"PickOrNotPickObject\" procedure.\n\nInput past end of file"));
}

TEST_F(InventoryItemsTest, ARecordCutShortIsQuietOnceTheGameIsHalted) {
    builder->writeValues("FramesData\\Room.fm4", {"item", 1, 0, 0, 0});
    game().CurrentFrameName = "Room";
    // The file is the one that shows a box in the test above; the halted game is the only
    // difference.
    game().EverythingStopped = true;
    game().PickOrNotPickObject(1);
    game().EverythingStopped = false;
    EXPECT_TRUE(errorSentences().isEmpty());
}

TEST_F(InventoryItemsTest, AnItemWhoseIconIsMissingKeepsItsName) {
    // The item's file can be read and names an icon, but no such picture exists. That is enough
    // for the item to count.
    builder->writeValues("Areas\\ghost.obj", {"ghost.bmp"});
    writeItem("red", Qt::red);
    give({"ghost", "red"});
    EXPECT_EQ(errorSentences().last(), pickUpSentence("ghost", "ghost.bmp"));
    EXPECT_EQ(names(), QStringList({"ghost", "red"}));
    EXPECT_TRUE(item(1).Picture().isNull());
    // The item without a picture still takes up the first cell, so the next one stands at 10 + 42.
    EXPECT_EQ(item(2).pos(), QPoint(52, 10));
    // The saved game keeps the item under its name.
    EXPECT_EQ(CaptureSavedGame(GameParts::savedGames(game()).Parts()).items, QStringList({"ghost", "red"}));
}

TEST_F(InventoryItemsTest, AMissingOrEmptyItemFileGivesNothing) {
    builder->writeBytes("Areas\\empty.obj", {});
    // Here no icon name can be read at all, so the item is not counted, unlike one whose picture
    // is missing. The boxes name an empty icon.
    give({"nowhere", "empty"});
    EXPECT_EQ(game().ObjectsCount, 0);
    EXPECT_EQ(errorSentences(), QStringList({pickUpSentence("nowhere", ""), pickUpSentence("empty", "")}));
}

TEST_F(InventoryItemsTest, AnItemFileOfGarbageShowsTheBoxAndTheGameGoesOn) {
    // The length is given so that exactly these eight bytes are written, with no end mark.
    builder->writeBytes("Areas\\junk.obj", QByteArray("\x01\xff\xfe,#TR\"", 8));
    writeItem("red", Qt::red);
    // The good item comes second, to show that the failure before it does not stop the next
    // pick-up.
    give({"junk", "red"});
    // The reader takes the bytes for an icon name, which names no file.
    EXPECT_EQ(errorSentences().filter(" Unable to pick up the item named 'junk'.").size(), 1);
    // Looks at the last item, so the check does not depend on whether the broken one keeps a place
    // in front of it.
    EXPECT_EQ(names().last(), "red");
    EXPECT_EQ(iconColour(game().ObjectsCount), QColor(Qt::red));
}

TEST_F(InventoryItemsTest, ASavedGameKeepsTheItemsAndItsLoadRestoresTheBar) {
    writeItem("rope", Qt::red);
    writeItem("hook", Qt::green);
    give({"rope", "hook"});
    const QString file = builder->path("Saved.sav");
    WriteSavedGameFile(file, CaptureSavedGame(GameParts::savedGames(game()).Parts()), QDate(2024, 5, 1));
    // Empties the bar, so the items found later can only have come from the file.
    resetGame();
    ASSERT_EQ(game().ObjectsCount, 0);
    const SavedGame saved = ReadSavedGameFile(file);
    // The file's contents are compared before the restore, which tells a fault in writing or
    // reading from one in rebuilding the bar.
    EXPECT_EQ(saved.items, QStringList({"rope", "hook"}));
    RestoreSavedGame(GameParts::savedGames(game()).Parts(), saved);
    EXPECT_EQ(names(), QStringList({"rope", "hook"}));
    // The restore puts items back in their saved order, with their places and icons, and brings
    // the handle back as a pick-up does.
    EXPECT_EQ(item(2).pos(), QPoint(52, 10));
    EXPECT_EQ(iconColour(2), QColor(Qt::green));
    EXPECT_FALSE(inventory().Inventory2->isHidden());
    EXPECT_TRUE(errorSentences().isEmpty());
}

} // namespace
