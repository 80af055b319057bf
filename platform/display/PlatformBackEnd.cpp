#include "display/DesktopModeBackEnd.h"
#include "display/XRandRBackEnd.h"

#include <QGuiApplication>

namespace display {

std::unique_ptr<DisplayBackEnd> makePlatformBackEnd() {
    // Only a program whose windows are on an X server changes that server's
    // modes; the offscreen and Wayland platforms keep the desktop's.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto xrandr = XRandRBackEnd::connect()) return xrandr;
    return std::make_unique<DesktopModeBackEnd>();
}

} // namespace display
