#include "window/WindowModes.h"

#include "common/WaitSeconds.h"
#include "core/MenuDisplay.h"
#include "project/ProjectInformation.h"
#include "window/DisplayModes.h"

#include "forms/BusyPointer.h"
#include "forms/PictureBox.h"
#include "forms/Pump.h"
#include "forms/Twips.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>

namespace {

// How long the display may take to settle after a mode change.
constexpr double kSettleSeconds = 1.0;

int canvasWidthTwips() {
    return ProjectInformation.ProjectWidth * forms::TwipsPerPixel();
}

int canvasHeightTwips() {
    return ProjectInformation.ProjectHeight * forms::TwipsPerPixel();
}

} // namespace

WindowModes::WindowModes(QWidget &window, const GameState &state, forms::PictureBox &gameArea,
                         MenuDisplay &menus, std::function<int()> menuBarHeight)
    : SettlePause([&state] { WaitSeconds(state, kSettleSeconds, false); }), window_(window),
      gameArea_(gameArea), menus_(menus), menuBarHeight_(std::move(menuBarHeight)) {}

void WindowModes::CenterWindowAndPictureBox() {
    if (ProjectInformation.WindowedMode) {
        window_.setWindowState(Qt::WindowNoState);
        menus_.ShowMenus(false);
        window_.setWindowTitle(QStringLiteral(" ") + ProjectInformation.ProjectTitle);
        // The caption comes back before the window is measured, so that the
        // client area holds the game area exactly even when the window was
        // full screen until now.
        BorderChanger.setBorderVisible(true);
        window_.update();
        FitClientAreaToGame();
        CentreWindowOnScreen();
        PlaceGameAreaInClient();
    } else {
        // The menus stay as they are: whoever goes full screen hides them.
        window_.setWindowTitle(ProjectInformation.ProjectTitle);
        window_.resize(GetDesktopWidth(), GetDesktopHeight());
        window_.setWindowState(Qt::WindowFullScreen);
        BorderChanger.setBorderVisible(false);
        PlaceGameAreaOnScreen();
    }
}

void WindowModes::ToggleFullScreen() {
    ProjectInformation.WindowedMode = !ProjectInformation.WindowedMode;
    if (ProjectInformation.WindowedMode) {
        RestoreDisplayModeIfChanged();
    } else if (GameDisplayWidth != 0 && GameDisplayHeight != 0 &&
               (GetDesktopWidth() != GameDisplayWidth || GetDesktopHeight() != GameDisplayHeight)) {
        // A game that never changed the display mode stays in the desktop's.
        SetDisplayMode(GameDisplayWidth, GameDisplayHeight, false);
    }
    menus_.HideMenus();
    CenterWindowAndPictureBox();
}

bool WindowModes::RestoreDisplayModeIfChanged() {
    if (GetDesktopWidth() == SavedDisplayWidth && GetDesktopHeight() == SavedDisplayHeight) return false;
    SetDisplayMode(SavedDisplayWidth, SavedDisplayHeight, true);
    return true;
}

void WindowModes::ChangeDisplayMode(int32_t width, int32_t height) {
    SetDisplayMode(width, height, false);
    forms::processPendingEvents();
    forms::setScreenPointer(forms::ScreenPointer::ArrowAndHourglass);
    SettlePause();
    forms::setScreenPointer(forms::ScreenPointer::Default);
    CenterWindowAndPictureBox();
}

void WindowModes::FitGameAreaUnderMenuBar() {
    if (ProjectInformation.WindowedMode) {
        FitClientAreaToGame();
        PlaceGameAreaInClient();
    } else {
        PlaceGameAreaOnScreen();
    }
}

int WindowModes::MenuBarHeightTwips() const {
    return forms::pixelsToTwips(menuBarHeight_());
}

void WindowModes::FitClientAreaToGame() {
    // The menu bar lies inside the window's client area, above the game.
    forms::resizeTwips(&window_, canvasWidthTwips(), MenuBarHeightTwips() + canvasHeightTwips());
}

QMargins WindowModes::FrameMargins() const {
    // Asked of the window system each time: the toolkit's own record of a
    // widget's frame lags behind the window manager's.
    const QWindow *handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void WindowModes::CentreWindowOnScreen() {
    // The frame the window system draws around the client area is known once
    // the window is shown framed; until then it counts as none, and the
    // window is centred again when it shows with its frame.
    const QMargins frame = FrameMargins();
    placedWithFrame_ = frame;
    if (QWindow *handle = window_.windowHandle()) handle->installEventFilter(this);
    const double windowWidth =
        forms::widthTwips(&window_) + forms::pixelsToTwips(frame.left() + frame.right());
    const double windowHeight =
        forms::heightTwips(&window_) + forms::pixelsToTwips(frame.top() + frame.bottom());
    // Not clamped: a window larger than the screen loses its edges evenly.
    const double top = ScreenHeightTwips() / 2.0 - windowHeight / 2;
    const double left = ScreenWidthTwips() / 2.0 - windowWidth / 2;
    // Placed by its client area, which every platform positions alike.
    const QPoint frameTopLeft(forms::twipsToPixels(left), forms::twipsToPixels(top));
    window_.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_.size()));
}

bool WindowModes::eventFilter(QObject *watched, QEvent *event) {
    // Before its first showing the window has no frame, and when it shows
    // again after a hide the window manager may frame it anew: each Start
    // opens the window centred with the frame it has on screen.
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
        ProjectInformation.WindowedMode && window_.isVisible() && FrameMargins() != placedWithFrame_)
        CentreWindowOnScreen();
    return false;
}

void WindowModes::PlaceGameAreaInClient() {
    const int bar = MenuBarHeightTwips();
    const int clientWidth = forms::widthTwips(&window_);
    const int clientHeight = forms::heightTwips(&window_) - bar;
    const int left = clientWidth / 2 - canvasWidthTwips() / 2;
    const int top = std::max(0, clientHeight / 2 - canvasHeightTwips() / 2);
    forms::placeTwips(&gameArea_, left, bar + top, canvasWidthTwips(), canvasHeightTwips());
}

void WindowModes::PlaceGameAreaOnScreen() {
    // A game wider than the screen loses both sides; one taller than the
    // screen keeps its top edge and loses its bottom.
    const int left = ScreenWidthTwips() / 2 - canvasWidthTwips() / 2;
    const int top = std::max(0, ScreenHeightTwips() / 2 - canvasHeightTwips() / 2);
    forms::placeTwips(&gameArea_, left, MenuBarHeightTwips() + top, canvasWidthTwips(), canvasHeightTwips());
}
