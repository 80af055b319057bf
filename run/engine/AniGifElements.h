#pragma once

#include "media/AnimatedPicture.h"

#include <QWidget>

// The two elements of an animated hotspot: the borderless frame box that
// places it, and the animated picture inside. New elements of their control
// arrays start from the template's container and are placed by the caller.
class AniGifFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    AniGifFrame *cloneSettings() const { return new AniGifFrame(parentWidget()); }
};

class AniGifPicture : public media::AnimatedPicture {
    Q_OBJECT
public:
    using media::AnimatedPicture::AnimatedPicture;
    AniGifPicture *cloneSettings() const { return new AniGifPicture(parentWidget()); }
};
