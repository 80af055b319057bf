#pragma once

#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>

namespace display {

// The fields of a mode change that apply, as games' display-mode requests
// name them: width and height alone leave the refresh rate to the display.
enum ModeField : uint32_t {
    PelsWidth = 0x80000,
    PelsHeight = 0x100000,
    DisplayFrequency = 0x400000,
};
constexpr uint32_t kWidthAndHeight = PelsWidth | PelsHeight;
constexpr uint32_t kWidthHeightAndFrequency = PelsWidth | PelsHeight | DisplayFrequency;

// The answer of a mode change. Successful and Restart count as done.
// NoRestoreConnection: the mode exists, but the display was left as it was
// because the means of putting the desktop's mode back should the program
// end abruptly could not be prepared.
enum class ChangeResult : int {
    Successful = 0,
    Restart = 1,
    Failed = -1,
    BadMode = -2,
    NoRestoreConnection = -3,
};

// One display mode: size in pixels, colour depth, refresh rate in Hz (0 when
// the display does not say).
struct DisplayModeRecord {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t frequency = 0;
};

// What the player needs of the display: the settings the desktop keeps, the
// list of modes of the primary display, a change made for this run only, and
// the desktop's size. Every call answers "nothing" rather than failing.
class DisplayBackEnd {
public:
    virtual ~DisplayBackEnd() = default;

    // The primary display's settings as the desktop keeps them: the mode it
    // had when the player started.
    virtual std::optional<DisplayModeRecord> storedSettings() = 0;
    // Mode `index` (from 0) of the primary display's list; nothing past its
    // end.
    virtual std::optional<DisplayModeRecord> mode(int index) = 0;
    // Switches the primary display to the record's width and height, and to
    // its frequency when `fields` holds DisplayFrequency; for this run only.
    virtual ChangeResult apply(const DisplayModeRecord &record, uint32_t fields) = 0;
    // The desktop's size in pixels now; empty when there is no screen.
    virtual QSize desktopSize() = 0;
};

// The back end for the display the program runs on: XRandR on an X server
// that offers it, otherwise one that keeps the desktop's mode.
std::unique_ptr<DisplayBackEnd> makePlatformBackEnd();

} // namespace display
