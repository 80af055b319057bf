#pragma once

#include <QPointer>
#include <QWidget>

namespace forms {

// Shows a container's new controls in one pass. Showing a control inside a
// visible window makes the toolkit ask the X server where the pointer is, so
// that the control under it gets its enter event: one round trip a control,
// some seventy for a frame's hotspots and labels. While it lives, the
// container is hidden and its children show without asking; showing the
// container again asks once for all of them and leaves the same controls
// under the pointer.
// Nothing paints in between, since painting waits for the event loop: the
// caller must not enter it (no box, no wait) while this lives. A container
// that is not visible, that holds the keyboard focus or a grab (which hiding
// would move or break), or a native window (which hiding would unmap), is
// left as it is and its controls show one by one.
class ChildrenShownTogether {
public:
    explicit ChildrenShownTogether(QWidget &container);
    ~ChildrenShownTogether();
    ChildrenShownTogether(const ChildrenShownTogether &) = delete;
    ChildrenShownTogether &operator=(const ChildrenShownTogether &) = delete;

private:
    QPointer<QWidget> hidden_;
};

} // namespace forms
