#pragma once

#include <functional>

class QImage;
class QObject;
struct mpv_handle;
struct mpv_render_context;

namespace media {

// mpv's software render API on one handle: mpv announces new pictures (on
// its own threads; the announcement is queued to `receiver`'s thread) and
// draws them, scaled, into an image. Must be destroyed before the handle.
class MpvFrameRenderer {
public:
    // Throws automation::VbError when the render API is not available.
    MpvFrameRenderer(mpv_handle *mpv, QObject *receiver, std::function<void()> onNewFrame);
    ~MpvFrameRenderer();
    MpvFrameRenderer(const MpvFrameRenderer &) = delete;
    MpvFrameRenderer &operator=(const MpvFrameRenderer &) = delete;

    // True when mpv has a new picture to draw since the last call.
    bool hasNewFrame();
    // Draws the current picture into `target` (QImage::Format_RGB32), scaled
    // to its size.
    void render(QImage &target);

private:
    mpv_render_context *context_ = nullptr;
    QObject *receiver_;
    std::function<void()> onNewFrame_;
};

} // namespace media
