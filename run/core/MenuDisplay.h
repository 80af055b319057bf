#pragma once

#include <cstdint>

// Shows and hides the game's menus: the bar, or its popup twin. Input,
// videos, the inventory, transitions and the window modes are handed one;
// the menus subsystem does the work.
class MenuDisplay {
public:
    virtual void ShowMenus(bool showPopupMenu) = 0;
    virtual void HideMenus() = 0;
    // A mouse press on the game area: the right button shows the popup menu
    // or closes the open one.
    virtual void HandleShowHideMenus(int16_t Button) = 0;

protected:
    ~MenuDisplay() = default;
};
