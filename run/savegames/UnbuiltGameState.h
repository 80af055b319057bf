#pragma once

#include <QString>
#include <QStringList>

class Game;

// What the saved games need from features of the game window that are built
// with their own subsystems (the inventory's item names and the dialogues).
// Until those land each gives the state of a game without them: no items, no
// open dialogue.

// The frame a saved game resumes at: an open dialogue's frame, else the frame
// on screen.
QString ResumeFrameOfGame(Game &game);
// The names of the inventory items, from the first.
QStringList InventoryItemNames(Game &game);
