#include "media/MpvFrameRenderer.h"

#include "automation/VbError.h"

#include <QImage>
#include <QMetaObject>
#include <QObject>

#include <mpv/render.h>

namespace media {

MpvFrameRenderer::MpvFrameRenderer(mpv_handle *mpv, QObject *receiver, std::function<void()> onNewFrame)
    : receiver_(receiver), onNewFrame_(std::move(onNewFrame)) {
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&context_, mpv, params) < 0)
        throw automation::VbError(automation::errc::kCannotCreateObject,
                                  QStringLiteral("The video output could not be set up."));
    mpv_render_context_set_update_callback(
        context_,
        [](void *context) {
            auto *self = static_cast<MpvFrameRenderer *>(context);
            QMetaObject::invokeMethod(self->receiver_, self->onNewFrame_, Qt::QueuedConnection);
        },
        this);
}

MpvFrameRenderer::~MpvFrameRenderer() {
    // Returns only once mpv has stopped calling back.
    mpv_render_context_free(context_);
}

bool MpvFrameRenderer::hasNewFrame() {
    return (mpv_render_context_update(context_) & MPV_RENDER_UPDATE_FRAME) != 0;
}

void MpvFrameRenderer::render(QImage &target) {
    int size[2] = {target.width(), target.height()};
    size_t stride = static_cast<size_t>(target.bytesPerLine());
    // Format_RGB32 keeps blue, green, red, unused in memory order.
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},      {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("bgr0")},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride}, {MPV_RENDER_PARAM_SW_POINTER, target.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(context_, params);
}

} // namespace media
