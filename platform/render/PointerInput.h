#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class QWidget;

namespace render {

// The system pointer as mouse look uses it: held inside a screen rectangle
// over a window, and read as relative movement. The default works on X11: it
// grabs the pointer for the window and warps it back to the rectangle's
// centre after every read. Tests put a fake in its place (the offscreen
// platform has no pointer to hold).
class PointerBackend {
public:
    virtual ~PointerBackend();
    // Holds the pointer inside `screenRect` (screen pixels, right and bottom
    // exclusive) over `window`; a one-pixel rectangle holds it on that pixel.
    virtual void confine(QWidget *window, const QRect &screenRect) = 0;
    // Lets the pointer go; harmless when it is not held.
    virtual void releaseConfinement() = 0;
    // The movement since the previous read, in device counts.
    virtual QPoint readMotion() = 0;
};

PointerBackend &pointerBackend();
// Installs a backend and returns the one it replaced; null restores the
// default.
std::unique_ptr<PointerBackend> setPointerBackend(std::unique_ptr<PointerBackend> backend);

// The relative mouse device: movement can be read only while it is acquired.
class RelativeMouse {
public:
    void acquire() { acquired_ = true; }
    void unacquire() { acquired_ = false; }
    // The movement since the previous read; false when not acquired.
    bool readState(int &dx, int &dy);

private:
    bool acquired_ = false;
};

} // namespace render
