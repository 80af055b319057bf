#include "startup/DisplayModes.h"

#include "common/ErrorBox.h"
#include "project/ProjectInformation.h"

#include "forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int32_t SavedDisplayWidth = 0;
int32_t SavedDisplayHeight = 0;
int32_t SavedRefreshRate = 0;
std::function<void(int32_t width, int32_t height)> DisplayModeChanger;

namespace {

QScreen *primaryScreen() {
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

void SaveDisplayMode() {
    SavedDisplayWidth = GetDesktopWidth();
    SavedDisplayHeight = GetDesktopHeight();
    if (QScreen *screen = primaryScreen())
        SavedRefreshRate = static_cast<int32_t>(std::lround(screen->refreshRate()));
}

int32_t GetDesktopWidth() {
    QScreen *screen = primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int32_t GetDesktopHeight() {
    QScreen *screen = primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

int32_t ScreenWidthTwips() {
    return GetDesktopWidth() * forms::TwipsPerPixel();
}
int32_t ScreenHeightTwips() {
    return GetDesktopHeight() * forms::TwipsPerPixel();
}

bool IsProjectResolutionCurrent() {
    const int16_t index = ProjectInformation.ProjectResolutionIndex;
    return (SavedDisplayWidth == 640 && SavedDisplayHeight == 480 && index == 0) ||
           (SavedDisplayWidth == 800 && SavedDisplayHeight == 600 && index == 1) ||
           (SavedDisplayWidth == 1024 && SavedDisplayHeight == 768 && index == 2);
}

void ChangeResolutionByIndex(int16_t index) {
    static const struct { int32_t width, height; } kModes[] = {{640, 480}, {800, 600}, {1024, 768}};
    if (index < 1 || index > 3) return;
    const auto mode = kModes[index - 1];
    // Only the width is compared: a desktop as wide as the mode counts as in
    // that mode whatever its height.
    if (GetDesktopWidth() == mode.width || !DisplayModeChanger) return;
    try {
        DisplayModeChanger(mode.width, mode.height);
    } catch (const std::exception &error) {
        ShowErrorBox(QStringLiteral(" Error changing display resolution. ") + ErrorDescription(error));
    }
}
