#pragma once

#include "automation/Object.h"

#include <QString>

#include <memory>

class QWidget;

// What the one-time video asks of its video control: the members it sets and
// reads while it places, starts, stops and resumes a video. The real control
// plays through the media layer; tests put a recording one in its place.
class OneTimeVideoControl {
public:
    virtual ~OneTimeVideoControl() = default;

    // The widget that shows the picture, placed inside the video container.
    virtual QWidget *widget() = 0;
    // The player object scripts reach.
    virtual automation::ObjectRef object() = 0;

    virtual void setAutoStart(bool on) = 0;
    virtual void setAutoRewind(bool on) = 0;
    virtual void setClickToPlay(bool on) = 0;
    virtual void setEnableContextMenu(bool on) = 0;
    // Loads the file; a missing or unreadable file throws automation::VbError.
    virtual void setFileName(const QString &path) = 0;
    // The video's own size in pixels; 0 while it cannot be read.
    virtual int imageSourceWidth() const = 0;
    virtual int imageSourceHeight() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    // 0 stopped, 1 paused, 2 playing (media::PlayState).
    virtual int playState() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// The media layer's video player named "OneTimeVideoPlayer" inside
// `container`.
std::unique_ptr<OneTimeVideoControl> NewOneTimeVideoPlayer(QWidget *container);
