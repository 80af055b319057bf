#pragma once

#include "display/DisplayBackEnd.h"

namespace display {

// Where the display mode cannot be changed (no X server, a Wayland desktop,
// a server without RandR): the desktop keeps its mode and every change is
// reported as done, so a game that asks for its resolution simply plays in
// the desktop's.
class DesktopModeBackEnd : public DisplayBackEnd {
public:
    std::optional<DisplayModeRecord> storedSettings() override;
    std::optional<DisplayModeRecord> mode(int index) override;
    ChangeResult apply(const DisplayModeRecord &record, uint32_t fields) override;
    QSize desktopSize() override;
};

} // namespace display
