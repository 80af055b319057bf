#pragma once

#include "automation/MemberTable.h"

#include <QPointer>

class GameMenus;
class QAction;

// A menu item of the game window as scripts reach it by name: its Name,
// Caption, Visible, Checked and Enabled. Hiding or showing a menu of the bar
// shows or hides the bar with it; the check mark of an item with a switch
// behind it (transitions, effects) reads and flips that switch, so the mark
// and the switch never disagree.
class MenuItemObject final : public automation::Scriptable<MenuItemObject> {
public:
    MenuItemObject(GameMenus &menus, QAction *item);
    static const automation::MemberTable<MenuItemObject> &members();

    // The item; raises 91 once it is gone.
    QAction &item() const;
    GameMenus &menus() const { return menus_; }

private:
    GameMenus &menus_;
    QPointer<QAction> item_;
};
