#pragma once

#include "EngineTestGame.h"

#include <QString>

#include <functional>
#include <ostream>

class GameMenus;
class QMenu;

// Which items of one form of the menus are visible.
struct ShownItems {
    bool exit, save, load, options, transitions, effects, fullScreen, debug;
    bool operator==(const ShownItems &) const = default;
};
std::ostream &operator<<(std::ostream &out, const ShownItems &shown);

// A fixture game with an integer variable "Visits" and a variant variable
// "Thing", its game window loaded and reset. Project options are set on the
// project information directly; the window may be switched to full screen.
class MenusTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GameMenus &menus();
    void useFullScreen();
    int16_t visits();

    using Shown = ShownItems;
    Shown barShown();
    Shown popupShown();

    // Pops `menu` up through `show` and runs `whileOpen` once it is the open
    // popup; the menu is closed afterwards. A popup that never opens fails
    // after a deadline of seconds instead of hanging.
    void whilePopupOpen(QMenu &menu, const std::function<void()> &show,
                        const std::function<void()> &whileOpen);
};
