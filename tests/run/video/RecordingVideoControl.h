#pragma once

#include "automation/VbError.h"
#include "media/PlayState.h"
#include "video/OneTimeVideoControl.h"

#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <functional>

// A video control that plays nothing: it records every member the one-time
// video calls, in order, and plays until it is stopped or a test ends it.
// Missing files throw 53 (File not found); with `refuseFiles` every load
// throws 321 (Invalid file format).
class RecordingVideoControl : public OneTimeVideoControl {
public:
    explicit RecordingVideoControl(QWidget *container) : widget_(new QWidget(container)) {
        widget_->setObjectName(QStringLiteral("OneTimeVideoPlayer"));
        widget_->setFocusPolicy(Qt::StrongFocus);
    }

    QWidget *widget() override { return widget_; }
    automation::ObjectRef object() override { return {}; }
    void setAutoStart(bool on) override { record(QStringLiteral("AutoStart=") + text(on)); }
    void setAutoRewind(bool on) override { record(QStringLiteral("AutoRewind=") + text(on)); }
    void setClickToPlay(bool on) override { record(QStringLiteral("ClickToPlay=") + text(on)); }
    void setEnableContextMenu(bool on) override { record(QStringLiteral("EnableContextMenu=") + text(on)); }
    void setFileName(const QString &path) override {
        record(QStringLiteral("FileName=") + QFileInfo(path).fileName());
        loaded_ = false;
        state = media::Stopped;
        if (!QFileInfo(path).isFile()) throw automation::VbError(automation::errc::kFileNotFound);
        if (refuseFiles)
            throw automation::VbError(automation::errc::kInvalidFileFormat,
                                      QStringLiteral("Invalid file format"));
        loaded_ = true;
    }
    int imageSourceWidth() const override {
        record(QStringLiteral("ImageSourceWidth"));
        return loaded_ ? sourceSize.width() : 0;
    }
    int imageSourceHeight() const override {
        record(QStringLiteral("ImageSourceHeight"));
        return loaded_ ? sourceSize.height() : 0;
    }
    void setCurrentPosition(double seconds) override {
        record(QStringLiteral("CurrentPosition=") + QString::number(seconds));
    }
    int playState() const override { return state; }
    void play() override {
        record(QStringLiteral("Play"));
        if (loaded_) state = media::Playing;
    }
    void stop() override {
        record(QStringLiteral("Stop"));
        state = media::Stopped;
    }

    // Calls of the members, in order; `onCall` sees each as it is recorded.
    mutable QStringList log;
    std::function<void(const QString &)> onCall;
    QSize sourceSize{40, 30};
    bool refuseFiles = false;
    int state = media::Stopped;

private:
    static QString text(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
    void record(const QString &call) const {
        log << call;
        if (onCall) onCall(call);
    }

    QWidget *widget_;
    bool loaded_ = false;
};
