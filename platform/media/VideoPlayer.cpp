#include "media/VideoPlayer.h"

#include "automation/VbError.h"
#include "forms/HandlerGuard.h"
#include "media/MediaFile.h"
#include "media/MpvFrameRenderer.h"
#include "media/MpvHandle.h"
#include "media/PlayState.h"

#include <QMouseEvent>
#include <QPainter>

namespace media {
namespace {
constexpr double FastestRate = 100.0;
} // namespace

VideoPlayer::VideoPlayer(QWidget *parent) : QWidget(parent) {
    // The widget paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

VideoPlayer::~VideoPlayer() {
    // The renderer must let go of the handle first.
    m_renderer.reset();
    m_mpv.reset();
}

void VideoPlayer::ensureHandle() {
    if (m_mpv) return;
    auto mpv = std::make_unique<MpvHandle>(MpvHandle::Purpose::Video);
    m_renderer = std::make_unique<MpvFrameRenderer>(mpv->raw(), this, [this] { renderFrame(false); });
    m_mpv = std::move(mpv);
    m_mpv->setDouble("speed", m_rate);
    connect(m_mpv.get(), &MpvHandle::endReached, this, &VideoPlayer::onEndReached);
}

bool VideoPlayer::isLoaded() const {
    return m_mpv && m_mpv->isLoaded();
}

void VideoPlayer::setFileName(const QString &path) {
    unload();
    m_fileName = path;
    if (path.isEmpty()) return;
    const QString file = confinedMediaFile(path);
    ensureHandle();
    m_mpv->setPaused(!m_autoStart);
    // The load waits until the file is open, so its size can be read at once.
    m_mpv->load(file, m_playCount);
    m_sourceSize = QSize(static_cast<int>(m_mpv->getInt("width")), static_cast<int>(m_mpv->getInt("height")));
    if (m_autoStart) setState(Playing);
}

void VideoPlayer::unload() {
    if (m_mpv) m_mpv->unload();
    m_sourceSize = QSize(0, 0);
    m_frame = QImage();
    m_hasPicture = false;
    setState(Stopped);
    update();
}

double VideoPlayer::currentPosition() const {
    return isLoaded() ? m_mpv->getDouble("time-pos", 0.0) : 0.0;
}

void VideoPlayer::setCurrentPosition(double seconds) {
    if (isLoaded()) m_mpv->seekTo(qMax(0.0, seconds));
}

void VideoPlayer::setRate(double rate) {
    if (!(rate > 0.0) || rate > FastestRate)
        throw automation::VbError(automation::errc::InvalidPropertyValue);
    m_rate = rate;
    if (m_mpv) m_mpv->setDouble("speed", rate);
}

void VideoPlayer::setPlayCount(int count) {
    if (count < 0) return;
    m_playCount = count;
    if (isLoaded()) m_mpv->setRepeats(count);
}

void VideoPlayer::play() {
    if (!isLoaded() || m_state == Playing) return;
    if (m_mpv->getFlag("eof-reached")) {
        // The repeats were used up by the last run.
        m_mpv->setRepeats(m_playCount);
        m_mpv->seekTo(0.0);
    }
    m_mpv->setPaused(false);
    setState(Playing);
}

void VideoPlayer::pause() {
    if (m_state != Playing) return;
    m_mpv->setPaused(true);
    setState(Paused);
}

void VideoPlayer::stop() {
    if (isLoaded()) m_mpv->setPaused(true);
    setState(Stopped);
}

void VideoPlayer::onEndReached() {
    if (m_state == Stopped) return;
    if (m_autoRewind) {
        m_mpv->setRepeats(m_playCount);
        m_mpv->seekTo(0.0);
    }
    setState(Stopped);
    emit playbackEnded();
}

void VideoPlayer::setState(int state) {
    if (state == m_state) return;
    m_state = state;
    emit playStateChanged(state);
}

void VideoPlayer::renderFrame(bool evenIfUnchanged) {
    if (!m_renderer) return;
    const bool fresh = m_renderer->hasNewFrame();
    if (!isLoaded() || !(fresh || (evenIfUnchanged && m_hasPicture))) return;
    QSize target = size();
    if (target.isEmpty()) target = m_sourceSize;
    if (target.isEmpty()) return;
    if (m_frame.size() != target) m_frame = QImage(target, QImage::Format_RGB32);
    m_renderer->render(m_frame);
    m_hasPicture = true;
    update();
}

void VideoPlayer::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_frame);
}

void VideoPlayer::mousePressEvent(QMouseEvent *event) {
    if (!m_clickToPlay || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    forms::guardHandler("video click", [this] {
        if (m_state == Playing)
            pause();
        else if (m_state == Paused)
            play();
    });
    event->accept();
}

void VideoPlayer::resizeEvent(QResizeEvent *) {
    renderFrame(true);
}

} // namespace media
