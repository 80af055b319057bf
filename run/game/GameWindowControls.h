#pragma once

#include "automation/Object.h"

#include <QString>

#include <vector>

class Game;

// The game window's controls as scripts reach them by name through the window
// ("WindowObject.PictureBox", "WindowObject.Area(1)", or the bare name when
// the window's members are global): each is handed out as the object scripts
// know it by, a control, a control array, a menu item or a script engine,
// the same object the script host's named objects give for it.

// The control of that name (any letter case), numbered from 0; -1 for a name
// the window has no control of. Numbers stay the same for the whole run.
int WindowControlNumber(Game &game, const QString &name);
// The script object of control `number`.
automation::ObjectRef WindowControl(Game &game, int number);

// The window's toolkit collection `Controls`: every control and every loaded
// element of a control array, by position or by name.
automation::ObjectRef WindowControlsCollection(Game &game);
