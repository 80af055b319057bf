#pragma once

#include "forms/Control.h"
#include "media/AnimatedPicture.h"

#include <QMouseEvent>
#include <QWidget>

// The two elements of an animated hotspot: the borderless frame box that
// places it and takes its clicks, and the animated picture inside that takes
// drops. New elements of their control arrays start from the template's
// container and are placed by the caller.
class AniGifFrame : public QWidget, public forms::Control {
    Q_OBJECT
public:
    explicit AniGifFrame(QWidget *parent = nullptr) : QWidget(parent), forms::Control(this) {}
    // A new box keeps the template's pointer.
    AniGifFrame *cloneSettings() const {
        auto *copy = new AniGifFrame(parentWidget());
        copy->copyControlSettings(*this);
        return copy;
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { raiseMousePress(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { raiseMouseRelease(event); }
    void mouseMoveEvent(QMouseEvent *event) override { raiseMouseMove(event); }
};

class AniGifPicture : public media::AnimatedPicture, public forms::Control {
    Q_OBJECT
public:
    explicit AniGifPicture(QWidget *parent = nullptr)
        : media::AnimatedPicture(parent), forms::Control(this) {}
    AniGifPicture *cloneSettings() const { return new AniGifPicture(parentWidget()); }
};
