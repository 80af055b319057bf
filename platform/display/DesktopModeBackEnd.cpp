#include "display/DesktopModeBackEnd.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace display {

namespace {

QScreen *primaryScreen() {
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

std::optional<DisplayModeRecord> DesktopModeBackEnd::storedSettings() {
    const QScreen *screen = primaryScreen();
    if (!screen) return std::nullopt;
    return DisplayModeRecord{screen->geometry().width(), screen->geometry().height(), screen->depth(),
                             static_cast<int32_t>(std::lround(screen->refreshRate()))};
}

std::optional<DisplayModeRecord> DesktopModeBackEnd::mode(int index) {
    // The desktop's own mode is the only one there is.
    if (index != 0) return std::nullopt;
    return storedSettings();
}

ChangeResult DesktopModeBackEnd::apply(const DisplayModeRecord &, uint32_t) {
    return ChangeResult::Successful;
}

QSize DesktopModeBackEnd::desktopSize() {
    const QScreen *screen = primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace display
