/*
 * Fills the fixture game's inventory and reads back what a test needs to see: the item names, one
 * item's control and the bar's position in pixels.
 */
#include "InventoryTestGame.h"

#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"

#include <chrono>

void InventoryTest::SetUp() {
    EngineTest::SetUp();
    clock.advanceOnEveryReading(std::chrono::milliseconds(1));
}

void InventoryTest::TearDown() {
    // The inventory's timer and both flags are cleared before the base class tears the fixture
    // down, so a bar left moving or popped up does not carry over into the next test.
    game().TimerInventory()->setEnabled(false);
    inventory().InventoryPoppedUp = false;
    game().InventoryMoving = false;
    EngineTest::TearDown();
}

Inventory &InventoryTest::inventory() {
    return GameParts::inventory(game());
}

void InventoryTest::writeItem(const QString &name, QColor colour) {
    builder->writeValues("Areas\\" + name + ".obj", {name + ".bmp"});
    builder->writePicture("Areas\\" + name + ".bmp", QSize(32, 32), colour);
}

void InventoryTest::give(const QStringList &items) {
    for (const QString &name : items)
        game().AddPickedObject(name, true);
}

QStringList InventoryTest::names() {
    return inventory().ItemNames();
}

forms::ImageControl &InventoryTest::item(int n) {
    return game().PickedObject->at(n);
}

int InventoryTest::barTop() {
    return inventory().Inventory1->y();
}

int InventoryTest::barHeight() {
    return inventory().Inventory1->height();
}

double InventoryTest::clockSeconds() {
    return std::chrono::duration<double>(clock.now()).count();
}
