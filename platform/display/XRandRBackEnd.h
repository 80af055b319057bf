#pragma once

#include "display/DisplayBackEnd.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace display {

// Display modes through the X server's RandR extension (screen sizes and
// their refresh rates): lists only the modes the server offers and changes
// the screen to one of them for this run. The settings the desktop keeps are
// the mode the screen had when the back end was opened.
//
// A mode the server does not offer answers BadMode, and a change the server
// refuses (or a screen it cannot describe) answers Failed; either way the
// desktop keeps its mode and the caller tells the player.
//
// After every change away from the opening mode, the request that puts it
// back is prepared for the program's emergency exits (EmergencyRestore.h).
class XRandRBackEnd : public DisplayBackEnd {
public:
    // Connects to `displayName` (the DISPLAY variable when empty). A second
    // connection, held idle for the emergency restore, is opened with the
    // first change away from the desktop's mode; a change for which it cannot
    // be opened is refused with NoRestoreConnection. Nothing when the server cannot be reached or has
    // no RandR 1.1.
    static std::unique_ptr<XRandRBackEnd> connect(const QString &displayName = {});
    ~XRandRBackEnd() override;

    std::optional<DisplayModeRecord> storedSettings() override;
    std::optional<DisplayModeRecord> mode(int index) override;
    ChangeResult apply(const DisplayModeRecord &record, uint32_t fields) override;
    QSize desktopSize() override;

private:
    struct Size {
        int32_t width;
        int32_t height;
        std::vector<uint16_t> rates;
    };
    struct ScreenState {
        uint32_t configTimestamp = 0;
        uint16_t sizeId = 0;
        uint16_t rotation = 0;
        uint16_t rate = 0;
        std::vector<Size> sizes;
    };

    XRandRBackEnd(xcb_connection_t *connection, const QString &displayName);
    static std::optional<ScreenState> screenState(xcb_connection_t *connection, uint32_t root);
    std::vector<DisplayModeRecord> modes();
    void prepareEmergencyRestore();

    xcb_connection_t *connection_;
    QString displayName_;
    xcb_connection_t *emergency_ = nullptr;
    uint32_t root_ = 0;
    uint8_t depth_ = 0;
    uint8_t randrOpcode_ = 0;
    DisplayModeRecord opening_;
    uint16_t openingRotation_ = 0;
};

} // namespace display
