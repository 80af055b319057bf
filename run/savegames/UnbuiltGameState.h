#pragma once

#include <QString>
#include <QStringList>

class Game;

// What the saved games need from features of the game window that are built
// with their own subsystems (the dialogues, the pause of the timed events,
// the script timers and the game-start script). Until those land each gives
// the state of a game without them: no open dialogue, no timed events or
// script timers, no game-start script.

// The frame a saved game resumes at: an open dialogue's frame, else the frame
// on screen.
QString ResumeFrameOfGame(Game &game);

void PauseTimedEvents(Game &game);
// Some script timer has an interval above 0 and is enabled.
bool IsScriptTimerRunning(Game &game);
