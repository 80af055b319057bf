#include "media/AnimatedPicture.h"

#include "automation/VbError.h"
#include "media/MediaFile.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

namespace media {
namespace {
// The speed at which a picture runs at its own pace.
constexpr int kOwnPace = 50;
} // namespace

int movieSpeedPercent(int speed) {
    return qMax(1, speed) * 100 / kOwnPace;
}

AnimatedPicture::AnimatedPicture(QWidget *parent) : QWidget(parent) {
    // Presses and drops are left to the container: the default handlers of
    // QWidget ignore them, and this widget takes no drops of its own.
    setAcceptDrops(false);
}

AnimatedPicture::~AnimatedPicture() = default;

void AnimatedPicture::setFileName(const QString &path) {
    movie_.reset();
    shown_ = QImage();
    fileName_.clear();
    update();
    if (path.isEmpty()) return;
    const QString file = confinedMediaFile(path);

    // The first image is read apart, so the movie itself starts untouched
    // and shows that image for its full time once started.
    QImageReader reader(file);
    const QImage first = reader.read();
    auto movie = std::make_unique<QMovie>(file);
    if (first.isNull() || !movie->isValid())
        throw automation::VbError(automation::errc::kInvalidFileFormat,
                                  QStringLiteral("Cannot read the picture \"%1\".").arg(path));
    // Images are decoded as they are shown and not kept: a long animation of
    // large images would otherwise hold all of them; a restart reads the file
    // again.
    movie->setCacheMode(QMovie::CacheNone);
    connect(movie.get(), &QMovie::frameChanged, this, [this] {
        shown_ = movie_->currentImage();
        update();
        emit imageChanged();
    });
    movie_ = std::move(movie);
    shown_ = first;
    fileName_ = path;
    setSpeed(speed_);
    resize(first.size());
}

void AnimatedPicture::setSpeed(int speed) {
    speed_ = qMax(1, speed);
    if (movie_) movie_->setSpeed(movieSpeedPercent(speed_));
}

void AnimatedPicture::start() {
    if (!movie_) return;
    if (movie_->state() == QMovie::Paused)
        movie_->setPaused(false);
    else if (movie_->state() == QMovie::NotRunning)
        movie_->start();
}

void AnimatedPicture::stop() {
    // The next start begins at the first image again.
    if (movie_) movie_->stop();
}

bool AnimatedPicture::isRunning() const {
    return movie_ && movie_->state() == QMovie::Running;
}

int AnimatedPicture::currentImageNumber() const {
    if (!movie_) return -1;
    // Before the first start the movie has read nothing yet.
    return qMax(0, movie_->currentFrameNumber());
}

void AnimatedPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

} // namespace media
