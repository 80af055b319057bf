#pragma once

#include "window/clsChangeBorder.h"

#include <QMargins>
#include <QObject>

#include <cstdint>
#include <functional>

struct GameState;
class MenuDisplay;
class QWidget;
namespace forms {
class PictureBox;
}

// The game window's two modes: windowed (caption with the title, menu bar,
// a client area that holds the game area exactly, centred on the screen) and
// full screen (no caption, the game area centred on the screen). Also the
// switch between them with the display mode, and the display-mode change
// that scripts, the welcome screen and the load of a saved game ask for.
class WindowModes : public QObject {
public:
    // The window is laid out with its game area; the menus show and hide
    // with the mode, and the menu bar's height in pixels (0 when hidden)
    // takes its share of the client area. The pauses for the screen to
    // settle end when the game stops.
    WindowModes(QWidget &window, const GameState &state, forms::PictureBox &gameArea, MenuDisplay &menus,
                std::function<int()> menuBarHeight);

    // Lays the window and its game area out for the current mode.
    void CenterWindowAndPictureBox();
    // Flips between windowed and full screen, with the desktop's mode when
    // windowed and the game's own mode (if it ever had one) in full screen.
    void ToggleFullScreen();
    // Puts back the desktop mode saved at start when the desktop size
    // differs from it; True when it did.
    bool RestoreDisplayModeIfChanged();
    // Switches the display to width x height, pauses with the busy pointer
    // while the display settles, and lays the window out again.
    void ChangeDisplayMode(int32_t width, int32_t height);
    // Lays the game area out again after the menu bar appeared or went: the
    // client area grows or shrinks by the bar's height (windowed) or the game
    // area moves under the bar (full screen). The window keeps its place.
    void FitGameAreaUnderMenuBar();

    // Bound to the game window from its load to its unload.
    clsChangeBorder BorderChanger;
    // The pause after a mode change while the display settles: one second of
    // processed window messages. Tests replace it.
    std::function<void()> SettlePause;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitClientAreaToGame();
    void CentreWindowOnScreen();
    void PlaceGameAreaInClient();
    void PlaceGameAreaOnScreen();
    int MenuBarHeightTwips() const;
    // The frame the window system draws around the window now; none before
    // the window is shown framed.
    QMargins FrameMargins() const;

    QWidget &window_;
    forms::PictureBox &gameArea_;
    MenuDisplay &menus_;
    std::function<int()> menuBarHeight_;
    // The frame the window was last centred with.
    QMargins placedWithFrame_;
};
