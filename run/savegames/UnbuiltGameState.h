#pragma once

#include <QString>
#include <QStringList>

class Game;

// What the saved games need from features of the game window that are built
// with their own subsystems (the inventory, the dialogues, the timed events,
// the script timers, the game-start script and the menus). Until those land
// each gives or takes the state of a game without them: no items, no open
// dialogue, no timed events or script timers, no game-start script, no menus.

// The frame a saved game resumes at: an open dialogue's frame, else the frame
// on screen.
QString ResumeFrameOfGame(Game &game);
// The names of the inventory items, from the first.
QStringList InventoryItemNames(Game &game);
// Gives an item back as a loaded game had it.
void RestoreInventoryItem(Game &game, const QString &name);

void PauseTimedEvents(Game &game);
void StartTimedEvents(Game &game);
// Some script timer has an interval above 0 and is enabled.
bool IsScriptTimerRunning(Game &game);
void RunGameStartScript(Game &game);
void HideMenus(Game &game);
