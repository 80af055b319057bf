#include "media/AnimatedPicture.h"

#include "automation/VbError.h"
#include "media/MediaFile.h"

#include <QImageReader>
#include <QMovie>
#include <QPainter>

namespace media {
namespace {
// The speed at which a picture runs at its own pace.
constexpr int OwnPace = 50;
} // namespace

int movieSpeedPercent(int speed) {
    return qMax(1, speed) * 100 / OwnPace;
}

AnimatedPicture::AnimatedPicture(QWidget *parent) : QWidget(parent) {
    // Presses and drops are left to the container: the default handlers of
    // QWidget ignore them, and this widget takes no drops of its own.
    setAcceptDrops(false);
}

AnimatedPicture::~AnimatedPicture() = default;

void AnimatedPicture::setFileName(const QString &path) {
    m_movie.reset();
    m_shown = QImage();
    m_fileName.clear();
    update();
    if (path.isEmpty()) return;
    const QString file = confinedMediaFile(path);

    // The first image is read apart, so the movie itself starts untouched
    // and shows that image for its full time once started.
    QImageReader reader(file);
    const QImage first = reader.read();
    auto movie = std::make_unique<QMovie>(file);
    if (first.isNull() || !movie->isValid())
        throw automation::VbError(automation::errc::InvalidFileFormat,
                                  QStringLiteral("Cannot read the picture \"%1\".").arg(path));
    // Images are decoded as they are shown and not kept: a long animation of
    // large images would otherwise hold all of them; a restart reads the file
    // again.
    movie->setCacheMode(QMovie::CacheNone);
    connect(movie.get(), &QMovie::frameChanged, this, [this] {
        m_shown = m_movie->currentImage();
        update();
        emit imageChanged();
    });
    m_movie = std::move(movie);
    m_shown = first;
    m_fileName = path;
    setSpeed(m_speed);
    resize(first.size());
}

void AnimatedPicture::setSpeed(int speed) {
    m_speed = qMax(1, speed);
    if (m_movie) m_movie->setSpeed(movieSpeedPercent(m_speed));
}

void AnimatedPicture::start() {
    if (!m_movie) return;
    if (m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
    else if (m_movie->state() == QMovie::NotRunning)
        m_movie->start();
}

void AnimatedPicture::stop() {
    // The next start begins at the first image again.
    if (m_movie) m_movie->stop();
}

bool AnimatedPicture::isRunning() const {
    return m_movie && m_movie->state() == QMovie::Running;
}

int AnimatedPicture::currentImageNumber() const {
    if (!m_movie) return -1;
    // Before the first start the movie has read nothing yet.
    return qMax(0, m_movie->currentFrameNumber());
}

void AnimatedPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

} // namespace media
