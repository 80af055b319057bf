#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QMovie;

namespace media {

// How a game's animation speed paces the images of a picture: each image
// stays for its stored delay x 50 / speed. Speed 50 keeps the picture's own
// pace, 100 halves every delay, 25 doubles it, 1 makes it 50 times slower;
// speeds below 1 count as 1. Returned as the percentage of the picture's own
// pace that the player runs at (2 x speed).
int movieSpeedPercent(int speed);

// An animated picture (GIF and the other formats QMovie reads). It takes the
// size of its picture. Presses and drops are not its own: they reach the
// container it sits in.
class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget *parent = nullptr);
    ~AnimatedPicture() override;

    // Loads the picture, shows its first image and resizes to it; the
    // animation waits for start(). "" clears. A missing or unreadable file
    // throws automation::VbError and leaves the control empty.
    QString fileName() const { return fileName_; }
    void setFileName(const QString &path);

    // 50 is the picture's own pace; the pace is proportional (100 twice as
    // fast, 25 half as fast). Values below 1 are taken as 1.
    int speed() const { return speed_; }
    void setSpeed(int speed);

    // start() runs the animation (no restart when it runs); stop() halts it,
    // and the next start() begins again at the first image.
    void start();
    void stop();
    bool isRunning() const;

    int currentImageNumber() const;

signals:
    void imageChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString fileName_;
    int speed_ = 50;
    QImage shown_;
    std::unique_ptr<QMovie> movie_;
};

} // namespace media
