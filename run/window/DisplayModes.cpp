#include "window/DisplayModes.h"

#include "common/ErrorBox.h"
#include "project/ProjectInformation.h"

#include "display/DisplayBackEnd.h"
#include "forms/Pump.h"
#include "forms/Twips.h"

// Process-wide: the one display of the run, saved by the welcome window before
// any game window exists and put back when the program ends.
int32_t SavedDisplayWidth = 0;
int32_t SavedDisplayHeight = 0;
int32_t SavedRefreshRate = 0;
int32_t GameDisplayWidth = 0;
int32_t GameDisplayHeight = 0;
// Process-wide: a hook installed once at program start, as the welcome window
// changes the mode before any game window exists.
std::function<void(int32_t width, int32_t height)> DisplayModeChanger;

namespace {

std::unique_ptr<display::DisplayBackEnd> &backEndSlot() {
    static std::unique_ptr<display::DisplayBackEnd> backEnd;
    return backEnd;
}

// The first mode of the primary display's list with this size, colour depth
// and refresh rate.
bool DisplayOffers(const display::DisplayModeRecord &wanted) {
    for (int index = 0;; ++index) {
        const auto mode = DisplayModesBackEnd().mode(index);
        if (!mode) return false;
        if (mode->width == wanted.width && mode->height == wanted.height &&
            mode->bitsPerPixel == wanted.bitsPerPixel && mode->frequency == wanted.frequency)
            return true;
    }
}

} // namespace

display::DisplayBackEnd &DisplayModesBackEnd() {
    auto &backEnd = backEndSlot();
    if (!backEnd) backEnd = display::makePlatformBackEnd();
    return *backEnd;
}

void UseDisplayBackEnd(std::unique_ptr<display::DisplayBackEnd> backEnd) {
    backEndSlot() = std::move(backEnd);
}

void SaveDisplayMode() {
    // Both edges from one question to the display server.
    const QSize desktop = DisplayModesBackEnd().desktopSize();
    SavedDisplayWidth = desktop.width();
    SavedDisplayHeight = desktop.height();
    if (const auto stored = DisplayModesBackEnd().storedSettings()) SavedRefreshRate = stored->frequency;
}

void SetDisplayMode(int32_t width, int32_t height, bool bRestore) {
    if (width != SavedDisplayWidth || height != SavedDisplayHeight) {
        GameDisplayWidth = width;
        GameDisplayHeight = height;
    }
    const auto stored = DisplayModesBackEnd().storedSettings();
    display::DisplayModeRecord record = stored.value_or(display::DisplayModeRecord{});
    record.width = width;
    record.height = height;
    uint32_t fields = display::kWidthAndHeight;
    if (bRestore) {
        fields = display::kWidthHeightAndFrequency;
        record.frequency = SavedRefreshRate;
    } else if (record.frequency != 0 && DisplayOffers(record)) {
        // The desktop's refresh rate is kept where the display offers it at
        // the new size; elsewhere the display chooses one.
        fields = display::kWidthHeightAndFrequency;
    }
    forms::processPendingEvents();
    const display::ChangeResult result = DisplayModesBackEnd().apply(record, fields);
    forms::processPendingEvents();
    if (result == display::ChangeResult::NoRestoreConnection)
        ShowErrorBox(
            QStringLiteral(" Unable to change display resolution. The resolution was not changed because "
                           "the player could not open the connection to the display server that "
                           "restores it if the player stops unexpectedly."));
    else if (result != display::ChangeResult::Successful && result != display::ChangeResult::Restart)
        ShowErrorBox(QStringLiteral(" Unable to change display resolution. Mode not supported."));
}

int32_t GetDesktopWidth() {
    return DisplayModesBackEnd().desktopSize().width();
}

int32_t GetDesktopHeight() {
    return DisplayModesBackEnd().desktopSize().height();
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
