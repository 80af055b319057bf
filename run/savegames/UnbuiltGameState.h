#pragma once

#include <QString>
#include <QStringList>

class Game;

// What the saved games need from features of the game window that are built
// with their own subsystems (the inventory's item names). Until it lands it
// gives the state of a game without it: no items.

// The names of the inventory items, from the first.
QStringList InventoryItemNames(Game &game);
