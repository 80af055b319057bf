#pragma once

#include "automation/MemberTable.h"

class GameObject;

// The game window's own toolkit properties and methods as scripts reach them
// through the window: Name, Caption, the outer position and size in twips
// (Left, Top, Width, Height, Move), the inner size (ScaleWidth,
// ScaleHeight), WindowState, BackColor, Visible, Enabled, the pointer over
// the window (MousePointer, MouseIcon), Refresh and the Controls collection.
void AddWindowProperties(automation::MemberTable<GameObject> &table);
