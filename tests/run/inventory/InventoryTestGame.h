#pragma once

#include "EngineTestGame.h"
#include "ManualClock.h"

#include <QColor>
#include <QString>
#include <QStringList>

class Inventory;
namespace forms {
class ImageControl;
}

// The engine's fixture game with inventory items: each item's file names an
// icon of one colour. The player's clock advances a millisecond each time it
// is read, so a slide takes a few hundred steps whatever the machine.
class InventoryTest : public EngineTest {
public:
    void SetUp() override;
    void TearDown() override;

    Inventory &inventory();
    // Areas\<name>.obj naming Areas\<name>.bmp, 32 x 32 pixels of `colour`.
    void writeItem(const QString &name, QColor colour);
    // Items given without popping the bar up.
    void give(const QStringList &names);
    QStringList names();
    forms::ImageControl &item(int n);
    // The bar's top and height in pixels.
    int barTop();
    int barHeight();

    // The seconds on the clock since the test began; reading them moves the
    // clock on too.
    double clockSeconds();

    ManualClock clock;
};
