#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace media {

class MpvHandle;
class MpvFrameRenderer;

// A video player widget: libmpv decodes, its software render API draws each
// picture into an image that the widget paints stretched to its own size.
// No OpenGL, so it works headless and shows in captures.
class VideoPlayer : public QWidget {
    Q_OBJECT
public:
    explicit VideoPlayer(QWidget *parent = nullptr);
    ~VideoPlayer() override;

    // Loads the file and waits (bounded) until it is open, so the video's size
    // is known on return. "" unloads. Missing or unreadable files throw
    // automation::VbError and leave the player empty and stopped.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &path);

    // The video's own size in pixels; 0 while nothing is loaded.
    int imageSourceWidth() const { return m_sourceSize.width(); }
    int imageSourceHeight() const { return m_sourceSize.height(); }

    // A loaded file starts by itself (default True).
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }
    // At its end the video goes back to its first picture (default True);
    // otherwise the last picture stays.
    bool autoRewind() const { return m_autoRewind; }
    void setAutoRewind(bool on) { m_autoRewind = on; }
    // A click on the picture pauses a playing video and resumes a paused one
    // (default True); otherwise clicks go to the container.
    bool clickToPlay() const { return m_clickToPlay; }
    void setClickToPlay(bool on) { m_clickToPlay = on; }

    // Seconds from the start.
    double currentPosition() const;
    void setCurrentPosition(double seconds);

    // Playback speed, 1 = normal; must be above 0.
    double rate() const { return m_rate; }
    void setRate(double rate);

    // 0 = repeat without end, 1 = once, n = n times; negative refused.
    int playCount() const { return m_playCount; }
    void setPlayCount(int count);

    // 0 stopped, 1 paused, 2 playing (media::PlayState).
    int playState() const { return m_state; }
    void play();
    void pause();
    // Stops at the current picture, which stays shown.
    void stop();

    bool enableContextMenu() const { return m_contextMenu; }
    void setEnableContextMenu(bool on) { m_contextMenu = on; }

    // The last picture drawn, at the widget's size (null before the first).
    QImage currentFrame() const { return m_frame; }

signals:
    void playStateChanged(int state);
    // The file played to its end (after all its repeats).
    void playbackEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensureHandle();
    bool isLoaded() const;
    void setState(int state);
    void onEndReached();
    void renderFrame(bool evenIfUnchanged);
    void unload();

    QString m_fileName;
    QSize m_sourceSize{0, 0};
    bool m_autoStart = true;
    bool m_autoRewind = true;
    bool m_clickToPlay = true;
    bool m_contextMenu = true;
    double m_rate = 1.0;
    int m_playCount = 1;
    int m_state = 0;
    QImage m_frame;
    bool m_hasPicture = false;
    std::unique_ptr<MpvFrameRenderer> m_renderer;
    std::unique_ptr<MpvHandle> m_mpv;
};

} // namespace media
